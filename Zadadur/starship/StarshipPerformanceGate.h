#pragma once
// The pass/fail rules for Starship rendering performance: one measurement of eleven metrics against a
// threshold each, every failed criterion listed with its stable key (the report's "failingCriteria")
// and a Chinese name for developers (not localised: it appears in reports only). Pure values and a
// pure function; any thread.
#include "gamehost/GamePerformanceGate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace StarshipPerformanceGate {

using GamePerformanceGate::Comparator;
using GamePerformanceGate::FailedCriterion;
using GamePerformanceGate::Verdict;

struct Criteria
{
    double minSteadyFPS = 55;
    double minLowFPS = 45;
    double maxPresentedFrameP95Millis = 25;
    double maxLongFrameRatio = 0.01;
    double minSyncHz = 30;
    std::int64_t maxBlackFrames = 0;
    std::int64_t maxWebGLContextLost = 0;
    std::int64_t maxResourceLoadFailures = 0;
    std::int64_t maxRestarts = 0;
    double maxMemoryGrowthMB = 0;
    double minStableSeconds = 600;

    static Criteria defaults() { return {}; }
    bool operator==(const Criteria &) const = default;
};

struct Measurement
{
    double steadyFPS = 0; // frames per second over steady running
    double lowFPS = 0; // 1000 / p99 frame interval
    double presentedFrameP95Millis = 0;
    double longFrameRatio = 0; // 0...1
    double syncHz = 0; // acknowledged syncs per second
    std::int64_t blackFrames = 0;
    std::int64_t webGLContextLost = 0;
    std::int64_t resourceLoadFailures = 0;
    std::int64_t restarts = 0; // renderer restarts
    double memoryGrowthMB = 0;
    double stableSeconds = 0; // length of the measured stretch

    bool operator==(const Measurement &) const = default;
};

// Runs all eleven checks in their fixed order; a value that is not a number fails its check.
Verdict evaluate(const Measurement &measurement, const Criteria &criteria = Criteria::defaults());

} // namespace StarshipPerformanceGate
