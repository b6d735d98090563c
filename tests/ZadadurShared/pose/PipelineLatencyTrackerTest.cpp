// Latency windows, counters and their statistics.
#include "pose/PipelineLatencyTracker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Stage = PipelineLatencyTracker::Stage;
using Stat = PipelineLatencyTracker::Stat;

// One row of the table: the durations to record and the statistics they must give. The braces of
// `expected` are filled in the order median, 95th percentile, sample count.
struct StatisticsCase
{
    const char *label;
    std::vector<double> millis; // in recording order
    Stat expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StatisticsCase. Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const StatisticsCase &c, std::ostream *out)
{
    *out << c.label;
}

class LatencyStatistics : public testing::TestWithParam<StatisticsCase>
{
};

TEST_P(LatencyStatistics, TakeMedianAndPercentileFromTheSortedWindow)
{
    const StatisticsCase &c = GetParam();
    // The window is wider than the longest row (100 values), so nothing is pushed out and the
    // statistics cover the whole row.
    PipelineLatencyTracker tracker(1000);
    // Durations go in as seconds and come back as milliseconds. The trip through / 1000 may not
    // round back exactly, hence EXPECT_DOUBLE_EQ below.
    for (double value : c.millis)
        tracker.recordStageDuration(Stage::captureToVisionDone, value / 1000.0);
    const auto stat = tracker.stat(Stage::captureToVisionDone);
    ASSERT_TRUE(stat);
    EXPECT_DOUBLE_EQ(stat->medianMillis, c.expected.medianMillis);
    EXPECT_DOUBLE_EQ(stat->p95Millis, c.expected.p95Millis);
    EXPECT_EQ(stat->sampleCount, c.expected.sampleCount);
}

// 1 … n in reverse order, so sorting matters.
std::vector<double> descending(int n)
{
    std::vector<double> values;
    for (int v = n; v >= 1; --v)
        values.push_back(v);
    return values;
}

// The expected values fit zero-based indexes into the sorted window, rounded down: n / 2 for the
// median and 0.95 n for the percentile. For 20 values these are indexes 10 and 19, holding 11 and
// 20; for 3 values they are 1 and 2 (from 2.85), holding 20 and 30.
INSTANTIATE_TEST_SUITE_P(
    Table, LatencyStatistics,
    testing::Values(StatisticsCase{"One", {7}, {7, 7, 1}},
                    // Even count: the upper middle value.
                    StatisticsCase{"TwoSamples", {10, 20}, {20, 20, 2}},
                    StatisticsCase{"Three", {30, 10, 20}, {20, 30, 3}},
                    StatisticsCase{"Twenty", descending(20), {11, 20, 20}},  // p95 index 19
                    StatisticsCase{"Sixty", descending(60), {31, 58, 60}},   // p95 index 57
                    StatisticsCase{"Hundred", descending(100), {51, 96, 100}}), // p95 index 95
    [](const testing::TestParamInfo<StatisticsCase> &info) { return info.param.label; });

TEST(PipelineLatencyTracker, StartsEmpty)
{
    // A stage without samples has no statistic at all, which keeps it distinct from a stage whose
    // durations were zero.
    PipelineLatencyTracker tracker(60);
    for (Stage stage : PipelineLatencyTracker::allStages)
        EXPECT_FALSE(tracker.stat(stage)) << PipelineLatencyTracker::rawValue(stage).toStdString();
    EXPECT_TRUE(tracker.snapshot().empty());
    EXPECT_EQ(tracker.droppedFrameCount(), 0);
    EXPECT_EQ(tracker.noPoseCount(), 0);
    EXPECT_EQ(tracker.totalProcessedFrames(), 0);
}

TEST(PipelineLatencyTracker, KeepsOnlyTheLastWindowOfSamples)
{
    PipelineLatencyTracker tracker(60);
    tracker.recordStageDuration(Stage::visionDoneToMainPublish, 10.0); // 10 000 ms, pushed out below
    // With the sample above this makes 61 records for 60 places. The values 1 to 60 ms remain, so
    // index 30 gives 31 and index 57 gives 58.
    for (int i = 1; i <= 60; ++i)
        tracker.recordStageDuration(Stage::visionDoneToMainPublish, i / 1000.0);
    const auto stat = tracker.stat(Stage::visionDoneToMainPublish);
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->sampleCount, 60);
    EXPECT_DOUBLE_EQ(stat->medianMillis, 31);
    EXPECT_DOUBLE_EQ(stat->p95Millis, 58);
}

TEST(PipelineLatencyTracker, StoresAndForwardsMilliseconds)
{
    std::vector<std::pair<Stage, double>> forwarded;
    // The callback holds `forwarded` by reference, so the vector is declared before the tracker
    // and outlives it.
    PipelineLatencyTracker tracker(60, [&](Stage stage, double millis) { forwarded.emplace_back(stage, millis); });
    tracker.recordStageDuration(Stage::captureToVisionDone, 0.125);
    // Takes the two moments in seconds, capture first, and records their difference: 0.25 s,
    // stored as 250 ms.
    tracker.recordTotalCaptureToScore(10.0, 10.25);

    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[0].first, Stage::captureToVisionDone);
    EXPECT_DOUBLE_EQ(forwarded[0].second, 125);
    EXPECT_EQ(forwarded[1].first, Stage::totalCaptureToScore);
    EXPECT_DOUBLE_EQ(forwarded[1].second, 250);
    EXPECT_DOUBLE_EQ(tracker.stat(Stage::captureToVisionDone)->medianMillis, 125);
    EXPECT_DOUBLE_EQ(tracker.stat(Stage::totalCaptureToScore)->medianMillis, 250);

    const auto snapshot = tracker.snapshot();
    // Only stages with samples appear in the snapshot, here two of the five.
    ASSERT_EQ(snapshot.size(), 2u);
    EXPECT_EQ(snapshot.at(Stage::captureToVisionDone), (Stat{125, 125, 1}));
}

TEST(PipelineLatencyTracker, CountsProcessedFramesFromTheScoringStageOnly)
{
    PipelineLatencyTracker tracker(60);
    // Only this stage moves the processed count. The records and increments after it must leave
    // the count at 3.
    for (int i = 0; i < 3; ++i)
        tracker.recordStageDuration(Stage::livePointsAssignToScore, 0.001);
    tracker.recordStageDuration(Stage::captureToVisionDone, 0.001);
    tracker.recordTotalCaptureToScore(1, 2);
    tracker.incrementDropped();
    tracker.incrementNoPose();
    tracker.incrementNoPose();
    EXPECT_EQ(tracker.totalProcessedFrames(), 3);
    EXPECT_EQ(tracker.droppedFrameCount(), 1);
    EXPECT_EQ(tracker.noPoseCount(), 2);
}

TEST(PipelineLatencyTracker, ResetClearsWindowsAndCountsButKeepsTheCallback)
{
    int forwarded = 0;
    PipelineLatencyTracker tracker(60, [&](Stage, double) { ++forwarded; });
    tracker.recordStageDuration(Stage::livePointsAssignToScore, 0.01);
    tracker.incrementDropped();
    tracker.incrementNoPose();
    tracker.reset();
    EXPECT_TRUE(tracker.snapshot().empty());
    EXPECT_EQ(tracker.totalProcessedFrames(), 0);
    EXPECT_EQ(tracker.droppedFrameCount(), 0);
    EXPECT_EQ(tracker.noPoseCount(), 0);
    tracker.recordStageDuration(Stage::captureToVisionDone, 0.01);
    // One call before the reset and one after it: the callback survives.
    EXPECT_EQ(forwarded, 2);
}

TEST(PipelineLatencyTracker, RejectsCallerMistakesWithoutRecordingThem)
{
    EXPECT_THROW(PipelineLatencyTracker(0), std::invalid_argument);
    EXPECT_THROW(PipelineLatencyTracker(-3), std::invalid_argument);

    int forwarded = 0;
    PipelineLatencyTracker tracker(60, [&](Stage, double) { ++forwarded; });
    tracker.recordStageDuration(Stage::captureToVisionDone, -0.001);
    tracker.recordStageDuration(Stage::captureToVisionDone, std::numeric_limits<double>::quiet_NaN());
    // The score lies before the capture, a duration of -0.25 s, which is ignored like the negative
    // and NaN values above: no exception, no sample, no callback.
    tracker.recordTotalCaptureToScore(10.5, 10.25);
    tracker.recordStageDuration(Stage::captureToVisionDone, 0); // zero is a valid duration
    // A count of 1 shows that only the zero was stored; a recorded -0.001 would have raised it.
    EXPECT_EQ(tracker.stat(Stage::captureToVisionDone), (Stat{0, 0, 1}));
    EXPECT_FALSE(tracker.stat(Stage::totalCaptureToScore));
    EXPECT_EQ(forwarded, 1);
}

TEST(PipelineLatencyTracker, StageNamesRoundTrip)
{
    // Must follow the order of allStages, since the loop pairs both by index. A new stage needs
    // its name here, or the loop reads past the end of the array.
    const char *names[] = {"captureToVisionDone", "visionDoneToMainPublish", "mainPublishToLivePointsAssign",
                           "livePointsAssignToScore", "totalCaptureToScore"};
    for (size_t i = 0; i < PipelineLatencyTracker::allStages.size(); ++i) {
        const Stage stage = PipelineLatencyTracker::allStages[i];
        EXPECT_EQ(PipelineLatencyTracker::rawValue(stage), QString::fromLatin1(names[i]));
        EXPECT_EQ(PipelineLatencyTracker::stageFromRawValue(QString::fromLatin1(names[i])), stage);
    }
    // The lookup is case-sensitive: a capital first letter is enough to find no stage.
    EXPECT_EQ(PipelineLatencyTracker::stageFromRawValue(QStringLiteral("CaptureToVisionDone")), std::nullopt);
    EXPECT_EQ(PipelineLatencyTracker::stageFromRawValue(QString()), std::nullopt);
}

TEST(PipelineLatencyTracker, CallbackMayReadTheTrackerAndThreadsMayRecordTogether)
{
    // Declared before it is created because the callback captures this variable by reference. A
    // capture by value would copy the pointer while it is still null.
    std::shared_ptr<PipelineLatencyTracker> tracker;
    // Atomic because the callback is driven by records from four threads.
    std::atomic<int64_t> seenInCallback = 0;
    tracker = std::make_shared<PipelineLatencyTracker>(60, [&](Stage stage, double) {
        // Runs outside the lock: reading back must not deadlock.
        if (auto stat = tracker->stat(stage))
            seenInCallback = stat->sampleCount;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                tracker->recordStageDuration(Stage::livePointsAssignToScore, 0.001);
                // Copies the statistics while other threads are recording, so reads and writes
                // overlap.
                tracker->snapshot();
            }
        });
    }
    // All threads must be joined before the totals are read, and before the locals they use by
    // reference go away.
    for (auto &thread : threads)
        thread.join();
    // 4 threads × 500 records. The count covers every record, while the window below keeps just
    // the last 60.
    EXPECT_EQ(tracker->totalProcessedFrames(), 2000);
    EXPECT_EQ(tracker->stat(Stage::livePointsAssignToScore)->sampleCount, 60);
    EXPECT_GT(seenInCallback.load(), 0);
}

} // namespace
