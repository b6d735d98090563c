#include "starship/StarshipPerformanceGate.h"
#include "StarshipTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using namespace StarshipPerformanceGate;

// Every metric exactly at its default threshold.
Measurement atThresholds()
{
    return {.steadyFPS = 55, .lowFPS = 45, .presentedFrameP95Millis = 25, .longFrameRatio = 0.01, .syncHz = 30,
            .blackFrames = 0, .webGLContextLost = 0, .resourceLoadFailures = 0, .restarts = 0,
            .memoryGrowthMB = 0, .stableSeconds = 600};
}

QStringList failingKeys(const Verdict &verdict)
{
    QStringList keys;
    for (const FailedCriterion &criterion : verdict.failingCriteria)
        keys << criterion.key;
    return keys;
}

TEST(StarshipPerformanceGateTest, AMeasurementAtEveryThresholdPasses)
{
    EXPECT_EQ(evaluate(atThresholds()), (Verdict{true, {}}));
    EXPECT_EQ(Criteria::defaults(), Criteria{});
}

// Each metric just past its threshold fails its own criterion and no other.
TEST(StarshipPerformanceGateTest, EachCriterionByItsKeyNameAndComparator)
{
    const struct
    {
        std::function<void(Measurement &)> spoil;
        FailedCriterion failure;
    } cases[] = {
        {[](Measurement &m) { m.steadyFPS = 54.9; }, {"steadyFPS", "持续帧率 (FPS)", 54.9, 55, Comparator::atLeast}},
        {[](Measurement &m) { m.lowFPS = 44; }, {"lowFPS", "1% Low 帧率 (FPS)", 44, 45, Comparator::atLeast}},
        {[](Measurement &m) { m.presentedFrameP95Millis = 25.5; },
         {"frameP95", "呈现帧耗时 p95 (ms)", 25.5, 25, Comparator::atMost}},
        {[](Measurement &m) { m.longFrameRatio = 0.02; }, {"longFrameRatio", "长帧占比", 0.02, 0.01, Comparator::atMost}},
        {[](Measurement &m) { m.syncHz = 29; }, {"syncHz", "JS 同步频率 (Hz)", 29, 30, Comparator::atLeast}},
        {[](Measurement &m) { m.blackFrames = 1; }, {"blackFrames", "黑帧次数", 1.0, 0.0, Comparator::atMost}},
        {[](Measurement &m) { m.webGLContextLost = 2; },
         {"webGLContextLost", "WebGL 上下文丢失次数", 2, 0, Comparator::atMost}},
        {[](Measurement &m) { m.resourceLoadFailures = 1; },
         {"resourceLoadFailures", "资源加载失败次数", 1, 0, Comparator::atMost}},
        {[](Measurement &m) { m.restarts = 3; }, {"restarts", "渲染器重启次数", 3, 0, Comparator::atMost}},
        {[](Measurement &m) { m.memoryGrowthMB = 0.5; },
         {"memoryGrowth", "持续内存增长 (MB)", 0.5, 0, Comparator::atMost}},
        {[](Measurement &m) { m.stableSeconds = 599; }, {"stableSeconds", "稳定运行时长 (s)", 599, 600, Comparator::atLeast}},
    };
    for (const auto &c : cases) {
        Measurement measurement = atThresholds();
        c.spoil(measurement);
        const Verdict verdict = evaluate(measurement);
        EXPECT_FALSE(verdict.passed) << c.failure.key.toStdString();
        EXPECT_EQ(verdict.failingCriteria, std::vector{c.failure}) << c.failure.key.toStdString();
    }
}

TEST(StarshipPerformanceGateTest, NotANumberFailsItsCheck)
{
    Measurement measurement = atThresholds();
    measurement.presentedFrameP95Millis = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(failingKeys(evaluate(measurement)), QStringList{"frameP95"});
    Criteria criteria;
    criteria.minSteadyFPS = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(failingKeys(evaluate(atThresholds(), criteria)), QStringList{"steadyFPS"});
}

TEST(StarshipPerformanceGateTest, EveryFailureIsListedInTableOrder)
{
    Measurement measurement = atThresholds();
    measurement.stableSeconds = 10;
    measurement.syncHz = 12;
    measurement.steadyFPS = 20;
    measurement.restarts = 1;
    EXPECT_EQ(failingKeys(evaluate(measurement)), (QStringList{"steadyFPS", "syncHz", "restarts", "stableSeconds"}));

    Measurement poor{};
    EXPECT_EQ(failingKeys(evaluate(poor)), (QStringList{"steadyFPS", "lowFPS", "syncHz", "stableSeconds"}));
    Criteria lenient;
    lenient.minSteadyFPS = lenient.minLowFPS = lenient.minSyncHz = lenient.minStableSeconds = 0;
    EXPECT_TRUE(evaluate(poor, lenient).passed);
}

TEST(StarshipPerformanceGateTest, ComparatorRawValues)
{
    EXPECT_EQ(fromRawValue<Comparator>(">="), Comparator::atLeast);
    EXPECT_EQ(fromRawValue<Comparator>("<="), Comparator::atMost);
    EXPECT_EQ(fromRawValue<Comparator>("atLeast"), std::nullopt);
    EXPECT_EQ(rawValue(Comparator::atMost), "<=");
}
} // namespace
