#pragma once
// The pass/fail rule for one measured soak run of the runner game: frame rates and times, page sync,
// action-to-acknowledgement latency, memory, CPU, the camera pose pipeline per stage, error counts and
// three yes/no validations against thresholds, every failed criterion listed with its stable key and a
// Chinese name for developers (not localised: it appears in reports only). Pure values and a pure
// function; any thread.
//
// A required pose pipeline stage passes its presence check when it was measured at least once, as the
// check's comparator says; each measured instance is still held to its own latency allowance.
#include "gamehost/GamePerformanceGate.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace MarathonPerformanceGate {

using GamePerformanceGate::Comparator;
using GamePerformanceGate::FailedCriterion;
using GamePerformanceGate::Verdict;

// One camera pose pipeline stage of the measured run against the same stage's baseline (ms).
struct VisionStage
{
    QString name{}; // e.g. "captureToVisionDone"
    double webP95 = 0;
    double baselineP95 = 0;
    double baselineSpread = 0;
    double fixedNoiseFloor = 0;

    // The baseline plus the largest of 15 % of it, the noise floor and the spread.
    double allowedP95() const;
    bool operator==(const VisionStage &) const = default;
};

struct Criteria
{
    double minSteadyFPS = 55;
    double minLowFPS = 45;
    double maxPresentedFrameP95Millis = 25;
    double maxLongFrameRatio = 0.01; // frames over 33 ms, 0...1
    double minSyncHz = 30;
    double maxAckP95Millis = 50;
    double maxMemoryGrowthLast5MinMB = 25;
    double maxExtraMemoryMB = 200;
    double maxCPUFactor = 1.3;
    std::int64_t maxWebGLContextLost = 0;
    std::int64_t maxRestarts = 0;
    double minStableSeconds = 600;
    double minVisionOutputRatio = 0.9;
    std::int64_t maxResourceLoadFailures = 0;
    std::int64_t maxBlackFrames = 0;
    std::int64_t maxBridgeQueueDepth = 1;
    QStringList requiredVisionStageNames{QStringLiteral("captureToVisionDone"),
                                         QStringLiteral("visionDoneToMainPublish")};

    bool operator==(const Criteria &) const = default;
};

struct Measurement
{
    double steadyFPS = 0;
    double lowFPS = 0;
    double presentedFrameP95Millis = 0;
    double longFrameRatio = 0;
    double syncHz = 0;
    double ackP95Millis = 0;
    double memoryGrowthLast5MinMB = 0;
    double extraMemoryMB = 0;
    double cpuFactor = 0;
    std::vector<VisionStage> visionStages{};
    std::int64_t webGLContextLost = 0;
    std::int64_t restarts = 0; // renderer restarts
    double stableSeconds = 0;
    double visionOutputRatio = 0;
    std::int64_t resourceLoadFailures = 0;
    std::int64_t blackFrames = 0;
    std::int64_t maxBridgeQueueDepth = 0;
    bool enteredSeriousOrCriticalThermalState = false;
    bool deterministicReplayPassed = false;
    bool lifecycleValidationPassed = false;

    // Zero figures, no stages, one black frame and one failed load, a queue of 2, a thermal event and
    // both validations failed: it fails every check a zero does not pass.
    static Measurement failingSample();
    bool operator==(const Measurement &) const = default;
};

// Runs every check in its fixed order; a value that is not a number fails its check.
Verdict evaluate(const Measurement &measurement, const Criteria &criteria = {});

} // namespace MarathonPerformanceGate
