// The training-ball model's main-thread costs:
// - building the scene of a generated recording of 3,000 and of 18,000 frames (clear, paths, frame
//   nodes, extent), targets: median under 100 ms and under 600 ms;
// - one playback tick with 300 targets per joint and a full live skeleton, target: p95 under 1 ms.
// Also the size of the instance tables the screen draws for the 3,000-frame scene.
// Reports milliseconds (median and p95). Run it pinned: taskset -c 7.
//
// Usage: training_ball_scene_benchmark
#include "BenchReport.h"
#include "TrainingBallBenchSupport.h"

#include "trainingball/TrainingBallSceneItems.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FakeClock
{
    double now = 1000;
};

Game3DGameViewModel::Dependencies quietDependencies(FakeClock &clock)
{
    Game3DGameViewModel::Dependencies d;
    d.mediaClock = [&clock] { return clock.now; };
    d.scheduleAfter = [](double, std::function<void()>) {};
    d.runsPlaybackTimer = false;
    d.playsSounds = false;
    return d;
}

std::vector<double> buildTimes(Game3DGameViewModel &model, const VideoPoseData &recording, int rounds)
{
    std::vector<double> millis;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        model.clearPrerecordedNodes();
        model.buildTrajectoryNodes(recording);
        model.buildFrameNodes(recording);
        model.updateSceneExtent();
        millis.push_back(millisecondsSince(start));
    }
    return millis;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakeClock clock;

    const VideoPoseData short3000 = bench::swayingRecording(3000);
    const VideoPoseData long18000 = bench::swayingRecording(18000);
    bench::BenchResources resources(short3000);
    auto model = resources.model(quietDependencies(clock));
    const std::vector<double> build3000 = buildTimes(*model, short3000, 9);
    int spheres = 0;
    int cylinders = 0;
    TrainingBallInstances::instanceTable(model->sceneData(), TrainingBallInstances::Spheres, &spheres);
    TrainingBallInstances::instanceTable(model->sceneData(), TrainingBallInstances::Cylinders, &cylinders);
    std::vector<double> tables;
    for (int round = 0; round < 50; ++round) {
        const auto start = Clock::now();
        int n = 0;
        TrainingBallInstances::instanceTable(model->sceneData(), TrainingBallInstances::Spheres, &n);
        TrainingBallInstances::instanceTable(model->sceneData(), TrainingBallInstances::Cylinders, &n);
        tables.push_back(millisecondsSince(start));
    }
    const std::vector<double> build18000 = buildTimes(*model, long18000, 5);

    // 1,500 frames: every fifth carries targets, so 300 per joint.
    const VideoPoseData ticking = bench::swayingRecording(1500);
    model->applyLoadedScenario(PreRecordedScenarioConfig{std::nullopt, 1, {}, {}, QStringLiteral("bench.json"), {}}, ticking);
    model->handleDetectedPoses(bench::figurePose());
    model->startPlayback();
    std::vector<double> ticks;
    for (int round = 0; round < 3000; ++round) {
        clock.now += 1.0 / 30;
        const auto start = Clock::now();
        model->tick();
        ticks.push_back(millisecondsSince(start));
        if (round % 30 == 0)
            QCoreApplication::processEvents();
    }

    std::printf("3000 frames: %d spheres and %d cylinders drawn; %d hits over %d ticks\n", spheres, cylinders,
        model->score(), int(ticks.size()));
    bench::printReport({
        {"build_3000_frames_median_ms", bench::median(build3000)},
        {"build_18000_frames_median_ms", bench::median(build18000)},
        {"instance_tables_3000_frames_median_ms", bench::median(tables)},
        {"tick_300_targets_per_joint_median_ms", bench::median(ticks)},
        {"tick_300_targets_per_joint_p95_ms", bench::percentile(ticks, 0.95)},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
