/*
 * Feeds the performance recorder events with explicit times and reads back its counts, statistics
 * and JSON summary. Most tests pass timestamps in seconds and move the fixture's clock past them
 * before reading, because samples age against that clock while the total counts do not. Results
 * come out in milliseconds. The last two tests need no fixture: they cover how launch arguments
 * switch the recorder on and set the length of its window.
 */
#include "marathon/MarathonPerformanceRecorder.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
using Recorder = MarathonPerformanceRecorder;
using Event = Recorder::Event;
using Stat = Recorder::Stat;

// Recorders on a clock the test sets, their windows opened at 0.
class MarathonPerformanceRecorderTest : public testing::Test
{
protected:
    // The arguments are the enabled flag, a sliding window of 600 s and a window start of 0. The
    // clock closure refers to the fixture, so a recorder must not outlive it.
    std::unique_ptr<Recorder> makeRecorder(bool isEnabled = true)
    {
        return std::make_unique<Recorder>(isEnabled, 600, 0, [this] { return now.load(); });
    }

    // Atomic because the latency sink records from a second thread in one test and may read the
    // clock there. It is declared before the recorder so that it exists when the recorder is
    // built.
    std::atomic<double> now{0};
    std::unique_ptr<Recorder> recorder = makeRecorder();
};

// A missing summary fails the test and yields an empty object, so the optional is not dereferenced
// without a value.
QJsonObject summaryOf(const Recorder &recorder)
{
    const std::optional<QByteArray> data = recorder.summaryJSONData();
    if (!data) {
        ADD_FAILURE() << "no summary";
        return {};
    }
    return QJsonDocument::fromJson(*data).object();
}

TEST_F(MarathonPerformanceRecorderTest, Statistics)
{
    const struct
    {
        // An empty list stands for the values 100 down to 1, fed in descending order so that a
        // result that relies on arrival order shows up. The expected p95 fits the sorted value at
        // index floor(0.95 × n): for 100 samples that is index 95, value 96, and for two samples
        // index 1, the larger one. An even count takes the mean of the middle two, (50 + 51) / 2 =
        // 50.5.
        std::vector<double> millis;
        Stat stat;
    } cases[] = {
        {{12.5}, {1, 12.5, 12.5}},
        {{20, 10}, {2, 15, 20}},
        {{}, {100, 50.5, 96}}, // 1 to 100, below
    };
    for (const auto &c : cases) {
        const auto fresh = makeRecorder();
        std::vector<double> values = c.millis;
        if (values.empty()) {
            for (int v = 100; v >= 1; --v)
                values.push_back(v);
        }
        // Durations go in as seconds and come back as milliseconds, hence the division.
        for (const double millis : values)
            fresh->record(Event::payloadBuilt, millis / 1000, 1);
        now = 2;
        const std::optional<Stat> stat = fresh->stat(Event::payloadBuilt);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->count, c.stat.count);
        EXPECT_DOUBLE_EQ(stat->medianMillis, c.stat.medianMillis);
        EXPECT_DOUBLE_EQ(stat->p95Millis, c.stat.p95Millis);
    }
    // The fixture's own recorder received nothing, and that gives no statistic at all instead of
    // one full of zeros.
    EXPECT_EQ(recorder->stat(Event::payloadBuilt), std::nullopt);
}

TEST_F(MarathonPerformanceRecorderTest, TheSlidingWindowPrunesButCountsStay)
{
    recorder->mark(Event::engineTick, 100);
    recorder->mark(Event::engineTick, 700);
    now = 700;
    EXPECT_EQ(recorder->stat(Event::engineTick)->count, 2) << "700 − 600 = 100 is not older than 100";
    // Moving to 701 puts the cutoff at 701 − 600 = 101, which drops the sample at 100 and leaves
    // those at 700 and 701.
    recorder->mark(Event::engineTick, 701);
    now = 701;
    EXPECT_EQ(recorder->stat(Event::engineTick)->count, 2) << "the sample at 100 is gone";
    EXPECT_EQ(recorder->count(Event::engineTick), 3);
    const QJsonObject summary = summaryOf(*recorder);
    // The summary carries both views: counts covers the 3 events since the window opened, stats
    // only the 2 samples still inside the sliding window.
    EXPECT_EQ(summary["counts"]["engineTick"], 3);
    EXPECT_EQ(summary["stats"]["engineTick"]["count"], 2);
}

TEST_F(MarathonPerformanceRecorderTest, SamplesAtTheWindowEdgesCountAndLaterOnesDoNot)
{
    // The clock stays at 0 in this test, so the timestamps passed to mark() decide what belongs to
    // the window. Both edges are included, and the mark at 20 still counts although it arrives
    // after endWindow().
    recorder->beginWindow(10);
    recorder->mark(Event::poseNoPose, 9.999);
    recorder->mark(Event::poseNoPose, 10);
    recorder->endWindow(20);
    recorder->mark(Event::poseNoPose, 20);
    recorder->mark(Event::poseNoPose, 20.001);
    EXPECT_EQ(recorder->count(Event::poseNoPose), 2);
    const QJsonObject summary = summaryOf(*recorder);
    EXPECT_EQ(summary["startedAt"], 10);
    EXPECT_EQ(summary["endedAt"], 20);
}

TEST_F(MarathonPerformanceRecorderTest, AnActionIsTimedByItsFirstAcknowledgementOnly)
{
    recorder->markActionCommit(7, 5.0);
    recorder->markRenderedAck(7, 5.120);
    // The first acknowledgement used up the commit, so this one adds to the acknowledgement count
    // but produces no second timing.
    recorder->markRenderedAck(7, 5.5);
    recorder->markActionCommit(8, 6.0);
    // Forgetting drops only the pending commit. The commit itself stays counted, which is why two
    // commits and three acknowledgements leave a single timing of 5.120 − 5.0 = 120 ms.
    recorder->forgetActionCommit(8);
    recorder->markRenderedAck(8, 6.1);
    now = 10;
    EXPECT_EQ(recorder->count(Event::nativeActionCommit), 2);
    EXPECT_EQ(recorder->count(Event::renderedSequenceAck), 3);
    const std::optional<Stat> timing = recorder->stat(Event::actionToRenderedAckUpperBound);
    ASSERT_TRUE(timing);
    EXPECT_EQ(timing->count, 1);
    EXPECT_NEAR(timing->medianMillis, 120, 1e-6);
    EXPECT_EQ(recorder->pendingActionCommitCount(), 0u);

    // Without an id: the one unidentified commit, which a later one replaces.
    recorder->markActionCommit(std::nullopt, 7.0);
    // Replaces the commit at 7.0, so the acknowledgement at 7.35 measures 250 ms and not 350. The
    // one at 7.5 finds nothing left to match.
    recorder->markActionCommit(std::nullopt, 7.1);
    recorder->markRenderedAck(std::nullopt, 7.35);
    recorder->markRenderedAck(std::nullopt, 7.5);
    EXPECT_EQ(recorder->stat(Event::actionToRenderedAckUpperBound)->count, 2);
    // With the samples 120 and 250 the p95 is the larger, so this reads the newest timing.
    EXPECT_NEAR(recorder->stat(Event::actionToRenderedAckUpperBound)->p95Millis, 250, 1e-6);
}

TEST_F(MarathonPerformanceRecorderTest, IntervalsRecordTheirDurationNeverBelowZero)
{
    now = 3;
    const Recorder::Interval interval = recorder->beginInterval(Event::jsCallStarted);
    now = 3.004;
    recorder->endInterval(interval);
    const Recorder::Interval stepped = recorder->beginInterval(Event::jsCallStarted);
    // The interval began at 3.004, so the raw difference is −1.004 s. It is recorded as 0, not
    // discarded, and so the count below is 2.
    now = 2; // a clock step backwards
    recorder->endInterval(stepped);
    now = 4;
    const std::optional<Stat> stat = recorder->stat(Event::jsCallStarted);
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->count, 2);
    EXPECT_NEAR(stat->p95Millis, 4, 1e-6);
    EXPECT_NEAR(stat->medianMillis, 2, 1e-6) << "(0 + 4) / 2";
}

TEST_F(MarathonPerformanceRecorderTest, ADisabledRecorderRecordsNothing)
{
    now = 42;
    const auto disabled = std::make_unique<Recorder>(false, 600, 42, [this] { return now.load(); });
    // Goes through every event so that an event added later is covered as well.
    for (const Event event : allCases<Event>()) {
        disabled->mark(event, 43);
        disabled->record(event, 0.004, 43);
    }
    disabled->recordLatency(PipelineLatencyTracker::Stage::captureToVisionDone, 5);
    disabled->markActionCommit(1, 43);
    disabled->markRenderedAck(1, 44);
    disabled->recordRenderedFrames(100, 43);
    disabled->recordRenderedFrames(160, 44);
    // Has no effect either: the summary below still reports the start of 42 given at construction.
    disabled->beginWindow(50);
    disabled->endInterval(disabled->beginInterval(Event::payloadBuilt));
    for (const Event event : allCases<Event>())
        EXPECT_EQ(disabled->count(event), 0) << rawValue(event);
    const std::optional<QByteArray> data = disabled->summaryJSONData();
    // A disabled recorder still delivers a summary, with empty counts and stats, and leaves out
    // endedAt and renderedFPS.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->contains("\n    ")) << "indented";
    EXPECT_EQ(QJsonDocument::fromJson(*data).object(),
              (QJsonObject{{"enabled", false},
                           {"windowSeconds", 600},
                           {"startedAt", 42},
                           {"counts", QJsonObject()},
                           {"stats", QJsonObject()}}));
}

TEST_F(MarathonPerformanceRecorderTest, TheRenderedFrameRateCoversThePollsInsideTheWindow)
{
    recorder->beginWindow(100);
    recorder->recordRenderedFrames(500, 99); // before the window
    // The first poll inside the window only sets the starting count. A rate needs a second poll,
    // so until then there is none, and the summary omits the field.
    recorder->recordRenderedFrames(600, 100);
    EXPECT_EQ(recorder->renderedFramesPerSecond(), std::nullopt);
    now = 100;
    EXPECT_FALSE(summaryOf(*recorder).contains("renderedFPS"));
    recorder->recordRenderedFrames(660, 101);
    // A count lower than the previous 660 means counting restarted, so the full 20 are taken as
    // new frames instead of a difference of −640.
    recorder->recordRenderedFrames(20, 102); // a reloaded page counts from 0
    recorder->recordRenderedFrames(80, 103);
    recorder->endWindow(103);
    recorder->recordRenderedFrames(1000, 104); // after the window
    ASSERT_TRUE(recorder->renderedFramesPerSecond());
    // The gains of 60, 20 and 60 make 140 frames over the 3 s from 100 to 103, about 46.7 per
    // second. The polls at 99 and 104 add neither frames nor time.
    EXPECT_DOUBLE_EQ(*recorder->renderedFramesPerSecond(), (60 + 20 + 60) / 3.0);
    now = 105;
    EXPECT_DOUBLE_EQ(summaryOf(*recorder)["renderedFPS"].toDouble(), (60 + 20 + 60) / 3.0);
    // A new window starts counting afresh.
    recorder->beginWindow(200);
    EXPECT_EQ(recorder->renderedFramesPerSecond(), std::nullopt);
}

TEST_F(MarathonPerformanceRecorderTest, EventsNeverRecordedStayOutOfTheSummary)
{
    recorder->mark(Event::payloadSubmitted, 1);
    recorder->record(Event::jsReceiptToRenderSubmission, 0.002, 1);
    now = 2;
    const QJsonObject summary = summaryOf(*recorder);
    // QJsonObject sorts its keys, so they come back in alphabetical order and not in the order
    // recorded.
    EXPECT_EQ(summary["counts"].toObject().keys(), (QStringList{"jsReceiptToRenderSubmission", "payloadSubmitted"}));
    // mark() also leaves a sample, with a duration of zero, so an event without a duration still
    // has an entry in the stats.
    EXPECT_EQ(summary["stats"]["payloadSubmitted"].toObject(),
              (QJsonObject{{"count", 1}, {"medianMillis", 0}, {"p95Millis", 0}}));
    // The field appears only once the window has been ended.
    EXPECT_FALSE(summary.contains("endedAt"));
}

TEST_F(MarathonPerformanceRecorderTest, TheLatencySinkOnAnotherThreadLosesNoCount)
{
    now = 1;
    // Durations given to this tracker also reach the recorder. The tracker's own window of 60 does
    // not limit that: all 20000 are expected in the recorder's count.
    const std::shared_ptr<PipelineLatencyTracker> tracker = recorder->makeLatencyTracker();
    EXPECT_EQ(tracker->windowSize(), 60);
    constexpr int perThread = 20000;
    std::thread pipeline([&] {
        for (int i = 0; i < perThread; ++i)
            tracker->recordStageDuration(PipelineLatencyTracker::Stage::captureToVisionDone, 0.002);
    });
    // Runs while the other thread records a different event, so both write to the same recorder at
    // once and an unguarded update could lose counts.
    for (int i = 0; i < perThread; ++i)
        recorder->mark(Event::engineTick, 1);
    // Joining first ensures that every duration has been handed over before the counts are read.
    pipeline.join();
    EXPECT_EQ(recorder->count(Event::captureToVisionDone), perThread);
    EXPECT_EQ(recorder->count(Event::engineTick), perThread);
    EXPECT_NEAR(recorder->stat(Event::captureToVisionDone)->medianMillis, 2, 1e-9);
}

TEST(MarathonPerformanceRecorderSharedTest, EnabledOnlyByItsArgument)
{
    EXPECT_TRUE(Recorder::isEnabledBy({"zadadur", "-MarathonPerformance"}));
    // The argument must match exactly: neither a longer name nor one without the leading dash
    // enables the recorder.
    EXPECT_FALSE(Recorder::isEnabledBy({"zadadur", "-MarathonPerformanceX", "MarathonPerformance"}));
    // Relies on the test program itself being started without the argument.
    EXPECT_FALSE(Recorder::shared().isEnabled());
    EXPECT_EQ(Recorder::shared().windowSeconds(), 600);
}

TEST(MarathonPerformanceRecorderSharedTest, UnderTheSoakHarnessTheWindowIsTheMeasuredOne)
{
    // The length given with -MarathonAutoRunSeconds becomes the window, but values that are too
    // short are raised, as the 10 that gives 30 shows. Without a length the window stays at 600.
    EXPECT_EQ(Recorder::windowSecondsFor({"zadadur", "-MarathonAutoRun", "-MarathonPerformance",
                                          "-MarathonAutoRunSeconds", "120"}),
              120);
    EXPECT_EQ(Recorder::windowSecondsFor({"zadadur", "-MarathonAutoRun", "-MarathonAutoRunSeconds", "10"}), 30);
    EXPECT_EQ(Recorder::windowSecondsFor({"zadadur", "-MarathonAutoRun"}), 600);
    // Without -MarathonAutoRun the length is ignored, even when recording is switched on.
    EXPECT_EQ(Recorder::windowSecondsFor({"zadadur", "-MarathonPerformance", "-MarathonAutoRunSeconds", "120"}), 600);
}
} // namespace
