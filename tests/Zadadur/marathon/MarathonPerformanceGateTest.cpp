/*
 * Checks evaluate() by taking a measurement that passes, spoiling one or more figures and
 * comparing the criteria reported as failing. healthy() leaves a margin and atLimits() leaves
 * none, so a small change to the latter is enough to tip a check. Failures are compared as ordered
 * lists, so the order in which evaluate() reports them is part of what the tests fix. Where the
 * wording and limits matter, whole FailedCriterion values are compared; elsewhere failingKeys()
 * reduces them to their keys.
 */
#include "marathon/MarathonPerformanceGate.h"
#include "MarathonTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {
using namespace MarathonPerformanceGate;

// The defaults allow a p95 of 12: of 10 × 1.15 = 11.5, 10 + 2 = 12 and 10 + 1 = 11, the largest
// applies.
VisionStage stage(const QString &name, double webP95, double baselineP95 = 10, double spread = 1, double floor = 2)
{
    return {name, webP95, baselineP95, spread, floor};
}

// Meets every default with room to spare.
Measurement healthy()
{
    // Designated initialisers must follow the declaration order of Measurement, so reordering its
    // fields breaks the build here.
    return {.steadyFPS = 60,
            .lowFPS = 50,
            .presentedFrameP95Millis = 20,
            .longFrameRatio = 0.005,
            .syncHz = 60,
            .ackP95Millis = 30,
            .memoryGrowthLast5MinMB = 10,
            .extraMemoryMB = 100,
            .cpuFactor = 1.1,
            .visionStages = {stage("captureToVisionDone", 11), stage("visionDoneToMainPublish", 9)},
            .webGLContextLost = 0,
            .restarts = 0,
            .stableSeconds = 700,
            .visionOutputRatio = 0.95,
            .resourceLoadFailures = 0,
            .blackFrames = 0,
            .maxBridgeQueueDepth = 0,
            .enteredSeriousOrCriticalThermalState = false,
            .deterministicReplayPassed = true,
            .lifecycleValidationPassed = true};
}

// Every figure exactly at its default limit.
Measurement atLimits()
{
    // Starting from healthy() keeps the fault counts at 0 and the validation flags at their good
    // values, which are already the limits for those checks.
    Measurement m = healthy();
    m.steadyFPS = 55;
    m.lowFPS = 45;
    m.presentedFrameP95Millis = 25;
    m.longFrameRatio = 0.01;
    m.syncHz = 30;
    m.ackP95Millis = 50;
    m.memoryGrowthLast5MinMB = 25;
    m.extraMemoryMB = 200;
    m.cpuFactor = 1.3;
    // The two stages reach their limits by different routes: 12 is 10 plus the floor of 2, while
    // 46 is 40 plus 15 %, which beats 40 + 3 and 40 + 2.
    m.visionStages = {stage("captureToVisionDone", 12), stage("visionDoneToMainPublish", 46, 40, 3, 2)};
    m.stableSeconds = 600;
    m.visionOutputRatio = 0.9;
    m.maxBridgeQueueDepth = 1;
    return m;
}

// Keeps order and duplicates, since the same key can appear twice when a stage was measured twice.
QStringList failingKeys(const Verdict &verdict)
{
    QStringList keys;
    for (const FailedCriterion &criterion : verdict.failingCriteria)
        keys << criterion.key;
    return keys;
}

TEST(MarathonPerformanceGateTest, AHealthyRunAndARunAtEveryLimitPass)
{
    // Comparing the whole verdict checks that passed is true and also that no failure is listed
    // beside it.
    EXPECT_EQ(evaluate(healthy()), (Verdict{true, {}}));
    EXPECT_EQ(evaluate(atLimits()), (Verdict{true, {}}));
    const Criteria defaults;
    EXPECT_EQ(defaults.minSteadyFPS, 55);
    EXPECT_EQ(defaults.maxBridgeQueueDepth, 1);
    EXPECT_EQ(defaults.requiredVisionStageNames, (QStringList{"captureToVisionDone", "visionDoneToMainPublish"}));
}

TEST(MarathonPerformanceGateTest, StageAllowanceIsTheLargestOfFifteenPercentFloorAndSpread)
{
    const struct
    {
        // The first figure, the measured p95, is 0 throughout because the allowance comes from the
        // other three alone. For the third row the candidates are 11.5, 12 and 10 + 4 = 14, so the
        // spread decides. A zero baseline with no floor or spread allows nothing above 0.
        VisionStage stage;
        double allowed;
    } cases[] = {
        {stage("a", 0, 10, 1, 2), 12}, // the floor
        {stage("a", 0, 40, 3, 2), 46}, // 15 %
        {stage("a", 0, 10, 4, 2), 14}, // the spread
        {stage("a", 0, 0, 0, 0), 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.stage.allowedP95(), c.allowed) << c.stage.baselineP95;
}

// Each figure just past its limit fails its own criterion and no other.
TEST(MarathonPerformanceGateTest, EachCriterionByItsKeyNameAndComparator)
{
    const auto atLeast = Comparator::atLeast;
    const auto atMost = Comparator::atMost;
    const struct
    {
        // Applied to a fresh copy of atLimits(), so each row moves one thing while the other
        // figures sit right on their limits.
        std::function<void(Measurement &)> spoil;
        // Holds the key, the label, the measured value, the limit and the comparator. Yes/no
        // checks are reported as numbers: a failed validation is 0 where at least 1 is needed, the
        // thermal state is 1 where at most 0 is allowed, and a missing stage is 0 samples where at
        // least 1 is needed.
        FailedCriterion failure;
    } cases[] = {
        {[](Measurement &m) { m.steadyFPS = 54.9; }, {"steadyFPS", "持续帧率 (FPS)", 54.9, 55, atLeast}},
        {[](Measurement &m) { m.lowFPS = 44; }, {"lowFPS", "1% Low 帧率 (FPS)", 44, 45, atLeast}},
        {[](Measurement &m) { m.presentedFrameP95Millis = 25.5; }, {"frameP95", "呈现帧耗时 p95 (ms)", 25.5, 25, atMost}},
        {[](Measurement &m) { m.longFrameRatio = 0.02; }, {"longFrameRatio", "长帧 (>33ms) 占比", 0.02, 0.01, atMost}},
        {[](Measurement &m) { m.syncHz = 29; }, {"syncHz", "JS 同步频率 (Hz)", 29, 30, atLeast}},
        {[](Measurement &m) { m.ackP95Millis = 51; }, {"ackP95", "动作→rendered ack 上界 p95 (ms)", 51, 50, atMost}},
        {[](Measurement &m) { m.memoryGrowthLast5MinMB = 26; },
         {"memoryGrowth", "末 5 分钟内存增长 (MB)", 26, 25, atMost}},
        {[](Measurement &m) { m.extraMemoryMB = 201; }, {"extraMemory", "对比基线额外内存 (MB)", 201, 200, atMost}},
        {[](Measurement &m) { m.cpuFactor = 1.4; }, {"cpuFactor", "CPU 相对基线倍数", 1.4, 1.3, atMost}},
        {[](Measurement &m) { m.visionOutputRatio = 0.8; },
         {"visionOutputRatio", "Vision 输出频率相对基线", 0.8, 0.9, atLeast}},
        {[](Measurement &m) { m.visionStages.pop_back(); },
         {"vision.visionDoneToMainPublish.present", "Vision visionDoneToMainPublish 样本完整性", 0, 1, atLeast}},
        {[](Measurement &m) { m.visionStages[0].webP95 = 12.5; },
         {"vision.captureToVisionDone", "Vision captureToVisionDone p95 (ms)", 12.5, 12, atMost}},
        {[](Measurement &m) { m.webGLContextLost = 1; }, {"webGLContextLost", "WebGL 上下文丢失次数", 1, 0, atMost}},
        {[](Measurement &m) { m.restarts = 2; }, {"restarts", "渲染器重启次数", 2, 0, atMost}},
        {[](Measurement &m) { m.resourceLoadFailures = 1; },
         {"resourceLoadFailures", "必需资源加载失败次数", 1, 0, atMost}},
        {[](Measurement &m) { m.blackFrames = 3; }, {"blackFrames", "黑屏检测次数", 3, 0, atMost}},
        {[](Measurement &m) { m.maxBridgeQueueDepth = 2; }, {"bridgeQueueDepth", "桥接 pending 队列深度", 2, 1, atMost}},
        {[](Measurement &m) { m.enteredSeriousOrCriticalThermalState = true; },
         {"thermalState", "严重或临界热状态", 1, 0, atMost}},
        {[](Measurement &m) { m.deterministicReplayPassed = false; },
         {"deterministicReplay", "确定性规则回放", 0, 1, atLeast}},
        {[](Measurement &m) { m.lifecycleValidationPassed = false; },
         {"lifecycle", "退出与重复进入生命周期验证", 0, 1, atLeast}},
        {[](Measurement &m) { m.stableSeconds = 599; }, {"stableSeconds", "稳定运行时长 (s)", 599, 600, atLeast}},
    };
    for (const auto &c : cases) {
        Measurement measurement = atLimits();
        c.spoil(measurement);
        const Verdict verdict = evaluate(measurement);
        EXPECT_FALSE(verdict.passed) << c.failure.key.toStdString();
        // Equality with a one-element list also catches a second, unintended failure, for example
        // a missing stage being reported for its p95 as well as its absence.
        EXPECT_EQ(verdict.failingCriteria, std::vector{c.failure}) << c.failure.key.toStdString();
    }
}

TEST(MarathonPerformanceGateTest, TheFailingSampleFailsThirteenChecksInOrder)
{
    const Verdict verdict = evaluate(Measurement::failingSample());
    EXPECT_FALSE(verdict.passed);
    // The two required stages fail only as absent, with no p95 entry, because there is no sample
    // to compare. The rest follow the order of evaluation, with the stable run time last.
    EXPECT_EQ(failingKeys(verdict),
              (QStringList{"steadyFPS", "lowFPS", "syncHz", "visionOutputRatio", "vision.captureToVisionDone.present",
                           "vision.visionDoneToMainPublish.present", "resourceLoadFailures", "blackFrames",
                           "bridgeQueueDepth", "thermalState", "deterministicReplay", "lifecycle", "stableSeconds"}));
}

// A stage measured twice is present (at least once) and each instance keeps its own allowance; a stage
// nobody requires is held only to its allowance; the required names come from the criteria.
TEST(MarathonPerformanceGateTest, RepeatedExtraAndRequiredStages)
{
    Measurement twice = healthy();
    // healthy() already holds this stage at 11, within its allowance of 12, so only the two added
    // samples fail.
    twice.visionStages.push_back(stage("captureToVisionDone", 13));
    twice.visionStages.push_back(stage("captureToVisionDone", 12.5));
    const Verdict repeated = evaluate(twice);
    EXPECT_EQ(failingKeys(repeated), (QStringList{"vision.captureToVisionDone", "vision.captureToVisionDone"}));
    // Both failures carry the same key, so the measured value is what tells them apart. They come
    // in the order of the samples.
    EXPECT_EQ(repeated.failingCriteria[0].measured, 13);
    EXPECT_EQ(repeated.failingCriteria[1].measured, 12.5);

    Measurement extra = healthy();
    // 30 is far above the allowance of 12 that the helper's defaults give. No presence check is
    // involved, as the default criteria do not name this stage.
    extra.visionStages.push_back(stage("livePointsAssignToScore", 30));
    EXPECT_EQ(failingKeys(evaluate(extra)), QStringList{"vision.livePointsAssignToScore"});
    extra.visionStages.back().webP95 = 5;
    EXPECT_TRUE(evaluate(extra).passed);

    Criteria criteria;
    // Replaces the default names, so visionDoneToMainPublish is no longer required. It is still in
    // the measurement and passes on its own allowance, 9 against 12.
    criteria.requiredVisionStageNames = {"livePointsAssignToScore", "captureToVisionDone", "missing"};
    EXPECT_EQ(failingKeys(evaluate(healthy(), criteria)),
              (QStringList{"vision.livePointsAssignToScore.present", "vision.missing.present"}));
    // With no required names, a run without a single stage passes: absence is a failure only for a
    // name on the list.
    criteria.requiredVisionStageNames.clear();
    Measurement noStages = healthy();
    noStages.visionStages.clear();
    EXPECT_TRUE(evaluate(noStages, criteria).passed);
}

TEST(MarathonPerformanceGateTest, NotANumberFailsItsCheck)
{
    // Any ordered comparison with NaN is false, so a check has to ask whether the figure meets the
    // limit. Asking whether it breaks the limit would let NaN through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Measurement measurement = healthy();
    measurement.ackP95Millis = nan;
    measurement.steadyFPS = nan;
    measurement.visionStages[1].webP95 = nan;
    // The keys come in evaluation order, not in the order assigned above. Only keys are compared,
    // because NaN does not equal itself and a comparison of whole criteria could not succeed.
    EXPECT_EQ(failingKeys(evaluate(measurement)), (QStringList{"steadyFPS", "ackP95", "vision.visionDoneToMainPublish"}));
    Criteria criteria;
    // A limit that is NaN fails its check too, even though the measured factor of 1.1 is fine.
    criteria.maxCPUFactor = nan;
    EXPECT_EQ(failingKeys(evaluate(healthy(), criteria)), QStringList{"cpuFactor"});
}

TEST(MarathonPerformanceGateTest, ComparatorRawValues)
{
    EXPECT_EQ(fromRawValue<Comparator>(">="), Comparator::atLeast);
    EXPECT_EQ(fromRawValue<Comparator>("<="), Comparator::atMost);
    // The raw values are the comparison signs, so the enumerator's own name is not accepted.
    EXPECT_EQ(fromRawValue<Comparator>("atMost"), std::nullopt);
    EXPECT_EQ(rawValue(Comparator::atLeast), ">=");
}
} // namespace
