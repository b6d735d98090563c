#include "starship/StarshipPerformanceRecorder.h"
#include "StarshipTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace {
using Recorder = StarshipPerformanceRecorder;
using Event = Recorder::Event;

// A recorder on a clock the test sets, its window opened at 0. Statistics of an open window reach up
// to the clock's present.
class StarshipPerformanceRecorderTest : public testing::Test
{
protected:
    std::unique_ptr<Recorder> makeRecorder(bool isEnabled = true, std::optional<double> startedAt = 0.0)
    {
        return std::make_unique<Recorder>(isEnabled, 600, startedAt, [this] { return now.load(); });
    }

    std::atomic<double> now{0};
    std::unique_ptr<Recorder> recorder = makeRecorder();
};

QJsonObject reportOf(const Recorder &recorder)
{
    const std::optional<QByteArray> data = recorder.summaryJSONData();
    if (!data) {
        ADD_FAILURE() << "no report";
        return {};
    }
    return QJsonDocument::fromJson(*data).object();
}

// Diagnostics of a page drawing `fps` frames a second, one sample a second from `from` to `to`.
void recordSteadyDiagnostics(Recorder &recorder, int from, int to, int fps, double intervalMillis)
{
    for (int second = from; second <= to; ++second)
        recorder.recordDiagnostics(std::int64_t(second - from) * fps, intervalMillis, 0, false, double(second));
}

TEST_F(StarshipPerformanceRecorderTest, ADisabledRecorderKeepsNothingButItsStart)
{
    now = 42;
    const auto disabled = makeRecorder(false, std::nullopt);
    for (const Event event : allCases<Event>()) {
        disabled->record(event);
        disabled->recordDuration(event, 0.004);
    }
    disabled->recordActionCommitted();
    disabled->recordRenderedAck();
    disabled->recordBlackFrameSample(true);
    recordSteadyDiagnostics(*disabled, 43, 50, 60, 16);
    disabled->endInterval(disabled->beginInterval(Event::payloadBuilt));
    for (const Event event : allCases<Event>()) {
        EXPECT_EQ(disabled->count(event), 0) << rawValue(event);
        EXPECT_EQ(disabled->stat(event), std::nullopt) << rawValue(event);
    }
    EXPECT_EQ(disabled->startedAt(), 42);
    EXPECT_EQ(disabled->runtimeGateReport(), std::nullopt);
    const QJsonObject report = reportOf(*disabled);
    EXPECT_FALSE(report["enabled"].toBool(true));
    EXPECT_TRUE(report["counts"].toObject().isEmpty());
}

TEST_F(StarshipPerformanceRecorderTest, MedianAndP95)
{
    const struct
    {
        std::vector<double> millis;
        Recorder::Stat stat;
    } cases[] = {
        {{3, 5}, {2, 4, 5}},
        {{7}, {1, 7, 7}},
        {{9, 1, 5}, {3, 5, 9}},
        {[] {
             std::vector<double> values;
             for (int v = 100; v >= 1; --v)
                 values.push_back(v);
             return values;
         }(),
         {100, 50.5, 96}},
        {std::vector<double>(19, 1.0), {19, 1, 1}},
        {[] {
             std::vector<double> values(19, 1.0);
             values.push_back(20);
             return values;
         }(),
         {20, 1, 20}}, // n = 20: p95 is the largest
    };
    for (const auto &c : cases) {
        const auto fresh = makeRecorder();
        for (double millis : c.millis)
            fresh->recordDuration(Event::jsSyncToAck, millis / 1000, 1);
        now = 2;
        const std::optional<Recorder::Stat> stat = fresh->stat(Event::jsSyncToAck);
        ASSERT_TRUE(stat) << c.millis.size() << " samples";
        EXPECT_EQ(stat->count, c.stat.count);
        // Seconds to milliseconds and back may round in the last place.
        EXPECT_NEAR(stat->medianMillis, c.stat.medianMillis, 1e-9) << c.millis.size() << " samples";
        EXPECT_NEAR(stat->p95Millis, c.stat.p95Millis, 1e-9) << c.millis.size() << " samples";
    }
}

TEST_F(StarshipPerformanceRecorderTest, WindowDropsWhatFallsOutsideIt)
{
    const auto late = makeRecorder(true, 100.0);
    late->record(Event::nativeTick, 99.5);
    late->recordDiagnostics(10, 16, 0, true, 99.5);
    EXPECT_EQ(late->count(Event::nativeTick), 0);
    EXPECT_EQ(late->count(Event::webGLContextLost), 0);
    late->record(Event::nativeTick, 100);
    late->endWindow(200);
    late->record(Event::nativeTick, 200.5);
    EXPECT_EQ(late->count(Event::nativeTick), 1);
    EXPECT_EQ(late->summary().endedAt, 200);

    late->beginWindow(300);
    EXPECT_EQ(late->count(Event::nativeTick), 0);
    EXPECT_EQ(late->startedAt(), 300);
    EXPECT_EQ(late->summary().endedAt, std::nullopt);
    late->record(Event::nativeTick, 301);
    EXPECT_EQ(late->count(Event::nativeTick), 1);
}

TEST_F(StarshipPerformanceRecorderTest, ASampleAfterTheWindowLengthPrunesOlderSamplesButNotCounts)
{
    for (double t : {50.0, 99.9, 100.0, 150.0, 700.0})
        recorder->recordDuration(Event::payloadBuilt, 0.001, t);
    now = 700;
    EXPECT_EQ(recorder->count(Event::payloadBuilt), 5);
    EXPECT_EQ(recorder->stat(Event::payloadBuilt)->count, 3);

    // Out of time order too: everything older than the cutoff goes, whatever its place.
    for (double t : {170.0, 60.0, 165.0, 760.0})
        recorder->recordDuration(Event::syncAcknowledged, 0.001, t);
    now = 760;
    EXPECT_EQ(recorder->stat(Event::syncAcknowledged)->count, 3);
}

TEST_F(StarshipPerformanceRecorderTest, AtMostAMillionSamplesPerEvent)
{
    for (std::size_t i = 0; i <= Recorder::maximumSamplesPerEvent; ++i)
        recorder->record(Event::nativeTick, 1);
    now = 2;
    EXPECT_EQ(recorder->count(Event::nativeTick), 1000001);
    EXPECT_EQ(recorder->stat(Event::nativeTick)->count, 1000000);
}

TEST_F(StarshipPerformanceRecorderTest, ActionToRenderTimes)
{
    now = 100;
    recorder->recordActionCommitted(std::nullopt, 10.0);
    recorder->recordRenderedAck(std::nullopt, 10.5);
    recorder->recordRenderedAck(std::nullopt, 10.6); // the commit is used up
    EXPECT_EQ(recorder->stat(Event::actionToRenderedAckUpperBound), (Recorder::Stat{1, 500, 500}));
    EXPECT_EQ(recorder->count(Event::renderedAck), 2);
    EXPECT_EQ(recorder->count(Event::actionCommitted), 1);

    const auto early = makeRecorder();
    early->recordActionCommitted(std::nullopt, 10.0);
    early->recordRenderedAck(std::nullopt, 9.5);
    EXPECT_EQ(early->stat(Event::actionToRenderedAckUpperBound), (Recorder::Stat{1, 0, 0}));

    const auto cleared = makeRecorder();
    cleared->recordActionCommitted(std::nullopt, 10.0);
    cleared->clearUnidentifiedActionCommit();
    cleared->recordRenderedAck(std::nullopt, 10.5);
    EXPECT_EQ(cleared->stat(Event::actionToRenderedAckUpperBound), std::nullopt);

    const auto identified = makeRecorder();
    identified->recordActionCommitted(7, 1.0);
    identified->recordActionCommitted(8, 2.0);
    identified->discardActionCommit(8);
    identified->recordRenderedAck(std::nullopt, 1.5); // names no action: waits for none
    identified->recordRenderedAck(8, 2.5);
    identified->recordRenderedAck(7, 1.25);
    EXPECT_EQ(identified->stat(Event::actionToRenderedAckUpperBound), (Recorder::Stat{1, 250, 250}));
}

TEST_F(StarshipPerformanceRecorderTest, BlackFramesAndContextLossesAreCountedOncePerSampleOrChange)
{
    recorder->recordBlackFrameSample(false, 1);
    recorder->recordBlackFrameSample(true, 11);
    EXPECT_EQ(recorder->count(Event::blackFrameSampled), 2);
    EXPECT_EQ(recorder->count(Event::blackFrameDetected), 1);

    const bool lost[] = {false, true, true, false, true};
    for (std::size_t i = 0; i < std::size(lost); ++i)
        recorder->recordDiagnostics(std::int64_t(i) * 60, 16, 0, lost[i], double(i + 1));
    EXPECT_EQ(recorder->count(Event::webGLContextLost), 2);
}

TEST_F(StarshipPerformanceRecorderTest, PayloadBuildIntervalsAreTimed)
{
    now = 5;
    const Recorder::Interval interval = recorder->beginInterval(Event::payloadBuilt);
    now = 5.002;
    recorder->endInterval(interval);
    const Recorder::Interval backwards = recorder->beginInterval(Event::payloadBuilt);
    now = 4;
    recorder->endInterval(backwards);
    now = 6;
    const std::optional<Recorder::Stat> stat = recorder->stat(Event::payloadBuilt);
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->count, 2);
    EXPECT_NEAR(stat->p95Millis, 2, 1e-9);
    EXPECT_NEAR(stat->medianMillis, 1, 1e-9); // the clock going back counts 0 ms
}

// A page at 60 frames a second for ten minutes, 30 syncs a second acknowledged, black frames sampled.
TEST_F(StarshipPerformanceRecorderTest, RuntimeGateOfAGoodRun)
{
    recordSteadyDiagnostics(*recorder, 0, 600, 60, 16.5);
    for (int tick = 0; tick < 600 * 30; ++tick)
        recorder->record(Event::syncAcknowledged, tick / 30.0);
    recorder->recordRendererStarted(0);
    recorder->recordBlackFrameSample(false, 10);
    recorder->endWindow(600);

    const std::optional<Recorder::RuntimeGateReport> gate = recorder->runtimeGateReport();
    ASSERT_TRUE(gate);
    const StarshipPerformanceGate::Measurement &m = gate->measurement;
    EXPECT_DOUBLE_EQ(m.steadyFPS, 60);
    EXPECT_DOUBLE_EQ(m.lowFPS, 1000 / 16.5);
    EXPECT_DOUBLE_EQ(m.presentedFrameP95Millis, 16.5);
    EXPECT_EQ(m.longFrameRatio, 0);
    EXPECT_DOUBLE_EQ(m.syncHz, 30);
    EXPECT_EQ(m.restarts, 0);
    EXPECT_EQ(m.stableSeconds, 600);
    EXPECT_TRUE(gate->provisionalVerdict.passed);
    EXPECT_EQ(gate->unavailableMetrics,
              (QStringList{"lowFPS", "presentedFrameP95Millis", "rendererRestarts", "webContentMemoryGrowthMB"}));
    EXPECT_FALSE(gate->passed()); // four metrics are never available

    const QJsonObject report = reportOf(*recorder);
    EXPECT_EQ(report.keys(), (QStringList{"counts", "enabled", "endedAt", "runtimeGate", "startedAt", "stats",
                                          "windowSeconds"}));
    EXPECT_TRUE(report["enabled"].toBool());
    EXPECT_EQ(report["windowSeconds"].toDouble(), 600);
    EXPECT_EQ(report["endedAt"].toDouble(), 600);
    EXPECT_EQ(report["counts"].toObject()["syncAcknowledged"].toInteger(), 18000);
    EXPECT_FALSE(report["counts"].toObject().contains("nativeTick"));
    const QJsonObject runtimeGate = report["runtimeGate"].toObject();
    EXPECT_FALSE(runtimeGate["passed"].toBool(true));
    EXPECT_TRUE(runtimeGate["provisionalPassed"].toBool());
    EXPECT_EQ(runtimeGate["failingCriteria"].toArray(), QJsonArray());
    EXPECT_EQ(runtimeGate["unavailableMetrics"].toArray().first().toString(), "lowFPS");
    EXPECT_EQ(runtimeGate["measurement"].toObject().keys(),
              (QStringList{"blackFrames", "longFrameRatio", "lowFPS", "memoryGrowthMB", "presentedFrameP95Millis",
                           "resourceLoadFailures", "restarts", "stableSeconds", "steadyFPS", "syncHz",
                           "webGLContextLost"}));
    EXPECT_EQ(report["stats"].toObject()["syncAcknowledged"].toObject().keys(),
              (QStringList{"count", "medianMillis", "p95Millis"}));
}

TEST_F(StarshipPerformanceRecorderTest, RuntimeGateCases)
{
    // A page that reloaded between two samples: that pair adds nothing.
    const auto reloaded = makeRecorder();
    const std::int64_t frames[] = {0, 60, 10, 70};
    for (int i = 0; i < 4; ++i)
        reloaded->recordDiagnostics(frames[i], 16, 0, false, double(i));
    ASSERT_TRUE(reloaded->runtimeGateReport());
    EXPECT_DOUBLE_EQ(reloaded->runtimeGateReport()->measurement.steadyFPS, 60); // 120 frames in 2 active seconds
    EXPECT_EQ(reloaded->runtimeGateReport()->measurement.stableSeconds, 3);

    // Three renderer starts are two restarts, and their failures fail the gate in table order.
    const auto restarted = makeRecorder();
    recordSteadyDiagnostics(*restarted, 0, 10, 60, 16);
    for (double t : {1.0, 2.0, 3.0})
        restarted->recordRendererStarted(t);
    restarted->recordResourceLoadFailure(4);
    restarted->recordBlackFrameSample(true, 5);
    const std::optional<Recorder::RuntimeGateReport> gate = restarted->runtimeGateReport();
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->measurement.restarts, 2);
    EXPECT_EQ(gate->measurement.blackFrames, 1);
    EXPECT_EQ(gate->measurement.resourceLoadFailures, 1);
    EXPECT_EQ(gate->unavailableMetrics.first(), "lowFPS");
    QStringList failing;
    for (const auto &criterion : gate->provisionalVerdict.failingCriteria)
        failing << criterion.key;
    EXPECT_EQ(failing, (QStringList{"syncHz", "blackFrames", "resourceLoadFailures", "restarts", "stableSeconds"}));

    // Without a black-frame sample the metric is unavailable, listed first.
    const auto unsampled = makeRecorder();
    recordSteadyDiagnostics(*unsampled, 0, 10, 60, 16);
    ASSERT_TRUE(unsampled->runtimeGateReport());
    EXPECT_EQ(unsampled->runtimeGateReport()->unavailableMetrics,
              (QStringList{"blackFrames", "lowFPS", "presentedFrameP95Millis", "rendererRestarts",
                           "webContentMemoryGrowthMB"}));
    EXPECT_EQ(unsampled->runtimeGateReport()->measurement.restarts, 0);
}

TEST_F(StarshipPerformanceRecorderTest, NoRuntimeGateWithoutUsableDiagnostics)
{
    const struct
    {
        const char *name;
        std::vector<std::tuple<double, std::int64_t, std::optional<double>>> samples; // time, frames, interval
    } cases[] = {
        {"one sample", {{1, 60, 16}}},
        {"no time between", {{1, 0, 16}, {1, 60, 16}}},
        {"no frames drawn", {{1, 60, 16}, {2, 60, 16}}},
        {"no interval", {{1, 0, std::nullopt}, {2, 60, std::nullopt}}},
        {"no positive finite interval",
         {{1, 0, 0.0}, {2, 60, -16.0}, {3, 120, std::numeric_limits<double>::infinity()}}},
    };
    for (const auto &c : cases) {
        const auto fresh = makeRecorder();
        for (const auto &[t, frames, interval] : c.samples)
            fresh->recordDiagnostics(frames, interval, 0, false, t);
        EXPECT_EQ(fresh->runtimeGateReport(), std::nullopt) << c.name;
        EXPECT_FALSE(reportOf(*fresh).contains("runtimeGate")) << c.name;
    }
}

TEST_F(StarshipPerformanceRecorderTest, ReportIsIndentedAndRefusesNumbersJsonCannotHold)
{
    recorder->record(Event::nativeTick, 1);
    const std::optional<QByteArray> data = recorder->summaryJSONData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->contains("\n    \"counts\": {"));
    EXPECT_FALSE(reportOf(*recorder).contains("endedAt"));

    recorder->recordDuration(Event::jsSyncToAck, std::numeric_limits<double>::quiet_NaN(), 2);
    recorder->recordDuration(Event::jsSyncToAck, 0.002, 2);
    now = 3;
    EXPECT_EQ(recorder->summaryJSONData(), std::nullopt);
}

TEST(StarshipPerformanceRecorderArgumentsTest, EnablingArgumentAndReportPath)
{
    EXPECT_TRUE(Recorder::isEnabledBy({"zadadur", "-StarshipPerformance"}));
    EXPECT_FALSE(Recorder::isEnabledBy({"zadadur", "-StarshipPerformanceOutput", "-starshipperformance"}));
    const struct
    {
        QStringList arguments;
        QString path;
    } cases[] = {
        {{"zadadur"}, "/tmp/starship_performance.json"},
        {{"zadadur", "-StarshipPerformance", "-StarshipPerformanceOutput"}, "/tmp/starship_performance.json"},
        {{"zadadur", "-StarshipPerformanceOutput", "/data/run.json"}, "/data/run.json"},
        {{"zadadur", "-StarshipPerformanceOutput", "/a.json", "-StarshipPerformanceOutput", "/b.json"}, "/a.json"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Recorder::reportPath(c.arguments), c.path) << c.arguments.join(' ').toStdString();
    // The test program is not started with the argument.
    EXPECT_FALSE(Recorder::shared().isEnabled());
    EXPECT_EQ(&Recorder::shared(), &Recorder::shared());
}

TEST_F(StarshipPerformanceRecorderTest, RecordsFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 5000; ++i) {
                recorder->record(Event::syncSubmitted, 1 + i * 0.001);
                recorder->recordDiagnostics(i, 16, 0, false, 1 + i * 0.001 + t * 1e-6);
                if (i % 500 == 0)
                    (void)recorder->summaryJSONData();
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(recorder->count(Event::syncSubmitted), 20000);
}
} // namespace

namespace {
QStringList capturedPerformanceRecords;

void capturePerformanceRecord(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && QLatin1String(context.category) == QLatin1String("org.zadadur.starship.performance"))
        capturedPerformanceRecords << message;
}

// Payload builds are marked in the log whether or not the recorder records, but only at debug level,
// which is off unless a developer turns the category on.
TEST_F(StarshipPerformanceRecorderTest, IntervalsAreTimedDebugRecordsOfThePerformanceCategory)
{
    capturedPerformanceRecords.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capturePerformanceRecord);
    const auto disabled = makeRecorder(false);
    disabled->endInterval(disabled->beginInterval(Event::payloadBuilt));
    EXPECT_TRUE(capturedPerformanceRecords.isEmpty());

    QLoggingCategory::setFilterRules(QStringLiteral("org.zadadur.starship.performance.debug=true"));
    now = 3;
    const Recorder::Interval interval = disabled->beginInterval(Event::payloadBuilt);
    now = 3.0015;
    disabled->endInterval(interval);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    ASSERT_EQ(capturedPerformanceRecords.size(), 2);
    const QString id = QString::number(interval.signpostID);
    EXPECT_EQ(capturedPerformanceRecords[0], "payloadBuilt begin #" + id + " at 3.000000");
    EXPECT_EQ(capturedPerformanceRecords[1], "payloadBuilt end #" + id + " at 3.001500 after 1.500 ms");
    EXPECT_EQ(disabled->count(Event::payloadBuilt), 0);
}
} // namespace
