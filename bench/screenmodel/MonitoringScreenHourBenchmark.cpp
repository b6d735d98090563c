// One simulated hour of camera monitoring through the monitoring screen model: a camera service that
// reports at 5 per second (one posture held throughout), then one that changes posture every 0.1 s.
// Reports the time from a report to the published properties (median and p95, ms), how many times the
// durations and the posture were published (targets: 3,600 duration publications for the hour, one
// posture publication per 0.2 s at most while the posture keeps changing) and the peak memory.
//
// Usage: monitoring_screen_hour_benchmark
#include "BenchReport.h"

#include "monitoring/MonitoringScreenViewModel.h"

#include "camera/VideoCapture.h"
#include "monitoring/CervicalAudioPlaying.h"
#include "monitoring/CervicalMonitoringClock.h"
#include "statistics/CervicalSessionPersisting.h"

#include <QCoreApplication>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

class SimulatedClock final : public CervicalMonitoringClock
{
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(1'760'000'000'000 + qint64(seconds * 1000), Qt::UTC); }
    double monotonicSeconds() const override { return seconds; }
    double seconds = 1000;
};

class SilentPlayer final : public CervicalAudioPlaying
{
public:
    void playSound(const QString &) override {}
    void stop() override {}
};

class DiscardingRepository final : public CervicalSessionPersisting
{
public:
    void upsertSession(const QString &, const CervicalPostureTimeStats &, const QDateTime &, const QDateTime &) override {}
    QList<CervicalSessionSummary> fetchRecentSessions(int) override { return {}; }
    void deleteSession(const QString &) override {}
    void deleteAll() override {}
};

class ScriptedCameraService final : public CervicalMonitoringServicing
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override {}
    void stop() override {}
    void report(const CervicalPostureState &state, const QDateTime &at)
    {
        if (auto *receiver = delegate())
            receiver->cervicalMonitoringService(*this, CervicalMonitoringObservation(state, at));
    }

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
};

class IdleEarbuds final : public CervicalMonitoringServicing
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return nullptr; }
    void setDelegate(CervicalMonitoringServiceDelegate *) override {}
    void start() override {}
    void stop() override {}
};

struct Run
{
    std::vector<double> latenciesMs;
    int durationPublications = 0;
    int posturePublications = 0;
};

// `interval` seconds between reports for one hour; the posture alternates when `alternating`.
Run runHour(double interval, bool alternating)
{
    auto clock = std::make_shared<SimulatedClock>();
    double uptime = 50;
    std::shared_ptr<ScriptedCameraService> camera;
    MonitoringScreenViewModel::Dependencies d;
    d.liveVideoCaptureFactory = [] { return VideoCapture::create(30, false); };
    d.cameraMonitoringServiceFactory = [&camera](const std::shared_ptr<VideoCapture> &) {
        camera = std::make_shared<ScriptedCameraService>();
        return camera;
    };
    CameraDeviceInfo info;
    info.id = QStringLiteral("bench");
    info.name = QStringLiteral("bench");
    d.availableCamerasProvider = [info] { return QList<CameraDeviceInfo>{info}; };
    d.authorizationStatusProvider = [] { return CameraAuthorizationStatus::authorized; };
    d.uiUpdateTimeProvider = [&uptime] { return uptime; };
    d.audioPlayer = std::make_shared<SilentPlayer>();
    d.sessionRepository = std::make_shared<DiscardingRepository>();
    d.sessionClock = clock;
    MonitoringScreenViewModel model(std::make_shared<IdleEarbuds>(), std::move(d));

    Run run;
    QObject::connect(&model, &MonitoringScreenViewModel::durationsChanged, [&] { ++run.durationPublications; });
    QObject::connect(&model, &MonitoringScreenViewModel::currentPostureStateChanged, [&] { ++run.posturePublications; });
    model.toggleMonitoring();
    run.durationPublications = 0;
    run.posturePublications = 0;

    const CervicalPostureState states[] = {CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center),
                                           CervicalPostureState::lookingDownSlightly};
    const auto reports = static_cast<long>(3600 / interval);
    run.latenciesMs.reserve(reports);
    const double startUptime = uptime;
    const double startSession = clock->seconds;
    for (long i = 1; i <= reports; ++i) {
        uptime = startUptime + i * interval;
        clock->seconds = startSession + i * interval;
        const CervicalPostureState &state = states[alternating ? i % 2 : 0];
        const auto begin = Clock::now();
        camera->report(state, clock->now());
        run.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    model.stopMonitoring();
    return run;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Run steady = runHour(0.2, false);
    const Run changing = runHour(0.1, true);
    std::printf("steady posture: %d duration and %d posture publications in 3600 s\n", steady.durationPublications,
                steady.posturePublications);
    std::printf("changing posture: %d duration and %d posture publications in 3600 s\n",
                changing.durationPublications, changing.posturePublications);
    bench::printReport({
        {"report_to_publication_median_ms", bench::median(steady.latenciesMs)},
        {"report_to_publication_p95_ms", bench::percentile(steady.latenciesMs, 0.95)},
        {"changing_report_median_ms", bench::median(changing.latenciesMs)},
        {"changing_report_p95_ms", bench::percentile(changing.latenciesMs, 0.95)},
        {"duration_publications_per_hour", double(steady.durationPublications)},
        {"posture_publications_per_hour_changing", double(changing.posturePublications)},
        {"peak_MiB", bench::peakMemoryMiB()},
    });
    return 0;
}
