// One running tick of the runner game model on the main thread: the engine's step, the publication of
// the snapshot and the page bridge's sync (scene payload built and encoded, the call handed to the
// page), against a stand-in page that acknowledges every call at once. The run cruises with earbuds
// control, so every tick changes the scene and nothing is coalesced. Target: p95 under 0.3 ms.
// Reports milliseconds (median and p95). Run it pinned: taskset -c 7.
//
// Usage: marathon_runner_tick_benchmark
#include "BenchReport.h"
#include "FakeMarathonPage.h"

#include "marathon/MarathonRunnerGameViewModel.h"
#include "marathon/MarathonWebSceneBridge.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

#include <QCoreApplication>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

// Earbuds that are calibrated as soon as they start.
class CalibratedEarbuds final : public CervicalMonitoringServicing,
                                public AirPodsMonitoringStatusProviding,
                                public AirPodsCalibrationControlling
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override
    {
        if (onStatusChange)
            onStatusChange(AirPodsMonitoringStatus::active);
    }
    void stop() override {}
    void calibrateNeutralPose() override {}

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
};

// The page coordinator's part: every submission straight to the bridge.
class BridgeSink final : public MarathonScenePublisher::Sink
{
public:
    explicit BridgeSink(MarathonWebSceneBridge &bridge) : m_bridge(bridge) {}
    void scenePublisher(MarathonScenePublisher &, const MarathonScenePublisher::Submission &submission) override
    {
        m_bridge.sync(submission.snapshot, submission.lifecycle, submission.actionId);
    }

private:
    MarathonWebSceneBridge &m_bridge;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double now = 1000;
    MarathonPerformanceRecorder recorder(true, 1e9, 0, [&now] { return now; });

    auto page = std::make_shared<FakeMarathonPage>();
    MarathonWebSceneBridge bridge(page, std::nullopt, recorder, [&now] { return now; });
    bridge.prepare(30, [](const auto &) {});
    page->postReady();
    QCoreApplication::processEvents();
    bridge.reset(QStringLiteral("run-1-bench"), [](const auto &) {});
    page->reply(QStringLiteral("marathonScene.reset("));

    MarathonRunnerGameViewModel::Dependencies d;
    auto earbuds = std::make_shared<CalibratedEarbuds>();
    d.airPodsService = MarathonAirPodsMonitoring::from(earbuds);
    d.mediaClock = [&now] { return now; };
    d.recorder = &recorder;
    MarathonRunnerGameViewModel model(std::move(d));
    BridgeSink sink(bridge);
    model.scenePublisher().attach(&sink, false);
    model.prepareForControlChoice();
    model.chooseControlSource(CervicalMonitoringSource(CervicalMonitoringSource::airPods));
    QCoreApplication::processEvents(); // the status report
    if (!model.isTracking()) {
        fprintf(stderr, "the run did not start\n");
        return 1;
    }

    if (bridge.state().kind != MarathonWebSceneBridge::State::Kind::ready) {
        fprintf(stderr, "the page did not become ready\n");
        return 1;
    }
    std::vector<double> millis;
    const int ticks = 20000;
    int synced = 0;
    millis.reserve(ticks);
    for (int i = 0; i < ticks; ++i) {
        now += 1.0 / 60;
        const auto start = Clock::now();
        model.tick();
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        synced += page->reply(QStringLiteral("marathonScene.sync(")) ? 1 : 0;
        if (model.isGameOver())
            model.restartRun();
    }
    // Every tick of a cruising run reaches the page.
    if (synced < ticks * 9 / 10) {
        fprintf(stderr, "only %d of %d ticks reached the page\n", synced, ticks);
        return 1;
    }
    bench::printReport({
        {"runner_tick_median_ms", bench::median(millis)},
        {"runner_tick_p95_ms", bench::percentile(millis, 0.95)},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
