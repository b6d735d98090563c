// The body-pose classifiers of the motion games over ten synthetic minutes at 30 frames per second: a
// player who stands, leans both ways, squats, hops and runs in place swinging an arm across the body,
// with seeded jitter. Times each classification (the pose is made before the clock starts) and reports
// microseconds per frame, p50 and p95, for the runner's body-pose classifier (with its hip-jump
// recognizer), the running-in-place estimator, the earbuds classifier and the Ski classifier. Target:
// p95 under 50 us each on one core (run it pinned: taskset -c 6).
//
// Usage: motion_classifiers_benchmark
#include "BenchReport.h"
#include "SyntheticBody.h"

#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "marathon/MarathonAirPodsActionClassifier.h"
#include "marathon/MarathonBodyPoseActionClassifier.h"
#include "marathon/MarathonLocomotionEstimator.h"

#include <chrono>
#include <cmath>

namespace {

// The player at time t, in a 20 s routine.
SyntheticBody playerAt(double t)
{
    SyntheticBody body;
    const double phase = std::fmod(t, 20);
    if (phase >= 5 && phase < 8) {
        body.tiltDegrees = 25 * std::sin((phase - 5) * 2.1); // lean left, then right
    } else if (phase >= 8 && phase < 10) {
        body.shoulderDrop = body.hipDrop = 0.12; // squat
    } else if (phase >= 10 && phase < 14) {
        body.lift = body.torso * parabolicLift(std::fmod(phase - 10, 1), 0.2, 0.4, 0.6); // a hop a second
    } else if (phase >= 14) {
        // Running in place, one arm swinging across the hip line.
        const double swing = std::sin((phase - 14) * 9);
        body.shoulderDrop = 0.01 * swing;
        body.screenRightElbow = ScreenPoint{0.55 - 0.12 * swing, 0.5};
        body.screenRightWrist = ScreenPoint{0.55 - 0.15 * swing, 0.56};
    }
    return body;
}

EnginePostureState postureAt(double t)
{
    constexpr EnginePostureState cycle[] = {
        EnginePostureState::lookingStraightCenter, EnginePostureState::lookingUpLeft,
        EnginePostureState::lookingStraightLeft,   EnginePostureState::lookingDownSlightly,
        EnginePostureState::lookingStraightRight,  EnginePostureState::noHeadDetected,
    };
    return cycle[int(t * 2) % std::size(cycle)];
}

template <typename Call>
double timed(Call &&call)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    call();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

} // namespace

int main()
{
    constexpr int frames = 10 * 60 * 30;
    MarathonBodyPoseActionClassifier runner(MarathonBodyPoseActionTuning::runnerGame());
    MarathonLocomotionEstimator locomotion;
    MarathonAirPodsActionClassifier earbuds(0.45);
    SkiBody2DActionClassifier ski;
    SyntheticPoseStream stream(2026, 0.001);
    std::vector<double> runnerUs, locomotionUs, earbudsUs, skiUs;
    for (auto *samples : {&runnerUs, &locomotionUs, &earbudsUs, &skiUs})
        samples->reserve(frames);
    int jumps = 0, squats = 0, turns = 0, skiTurns = 0, skiJumps = 0;
    double fastest = 0;

    for (int n = 0; n < frames; ++n) {
        const double t = n / 30.0;
        const SyntheticBody body = playerAt(t);
        const std::optional<MarathonBodyControlPose> pose = stream.pose(body);
        const std::optional<EngineVision2DFrame> frame = stream.frame(body);

        MarathonBodyPoseActionFrame result;
        runnerUs.push_back(timed([&] { result = runner.classify(pose, t); }));
        const MarathonBodyAction action = result.isJumpMotion ? MarathonBodyAction::jumping : result.bodyAction;
        double speed = 0;
        locomotionUs.push_back(timed([&] { speed = locomotion.update(pose, action, t); }));
        MarathonAirPodsActionFrame heard;
        earbudsUs.push_back(timed([&] { heard = earbuds.classify(postureAt(t), t); }));
        MarathonBodyPoseActionFrame skied;
        skiUs.push_back(timed([&] { skied = ski.classify(frame, t, false); }));

        jumps += result.triggeredAction == MarathonRunnerAction::jump;
        squats += result.bodyAction == MarathonBodyAction::squatting;
        turns += result.directionAction != MarathonDirectionAction::keepMiddle;
        skiTurns += skied.directionAction != MarathonDirectionAction::keepMiddle;
        skiJumps += skied.triggeredAction == MarathonRunnerAction::jump;
        fastest = std::max(fastest, speed);
    }

    std::printf("%d frames: runner %d jumps, %d squatting frames, %d leaning frames, top running speed %.2f m/s; "
                "ski %d steering frames, %d jumps\n",
                frames, jumps, squats, turns, fastest, skiTurns, skiJumps);
    bench::printReport({
        {"frames", double(frames)},
        {"runner_p50_us", bench::median(runnerUs)},
        {"runner_p95_us", bench::percentile(runnerUs, 0.95)},
        {"locomotion_p50_us", bench::median(locomotionUs)},
        {"locomotion_p95_us", bench::percentile(locomotionUs, 0.95)},
        {"earbuds_p50_us", bench::median(earbudsUs)},
        {"earbuds_p95_us", bench::percentile(earbudsUs, 0.95)},
        {"ski_p50_us", bench::median(skiUs)},
        {"ski_p95_us", bench::percentile(skiUs, 0.95)},
    });
    return jumps > 0 && squats > 0 && turns > 0 && skiTurns > 0 ? 0 : 1;
}
