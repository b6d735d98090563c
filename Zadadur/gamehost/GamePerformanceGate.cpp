/*
 * Compares measured figures with required ones and records the failures in evaluation order.
 * checkFrames passes the shared frame figures to a Checks object, which hands each pair to check.
 */
#include "GamePerformanceGate.h"

namespace GamePerformanceGate {

// A value equal to the requirement holds: 60 against at least 60 passes, 59.9 is recorded.
void check(Verdict &verdict, const QString &key, const QString &name, double measured, double required,
           Comparator comparator)
{
    // Written so that a NaN on either side fails.
    const bool holds = comparator == Comparator::atLeast ? measured >= required : measured <= required;
    if (!holds)
        verdict.failingCriteria.push_back({key, name, measured, required, comparator});
}

void checkFrames(Checks &check, const FrameFigures &measured, const FrameFigures &required,
                 const char *longFrameRatioName)
{
    using enum Comparator;
    // A failure does not stop the later checks, so the verdict can list several.
    check("steadyFPS", "持续帧率 (FPS)", measured.steadyFPS, required.steadyFPS, atLeast);
    check("lowFPS", "1% Low 帧率 (FPS)", measured.lowFPS, required.lowFPS, atLeast);
    check("frameP95", "呈现帧耗时 p95 (ms)", measured.presentedFrameP95Millis, required.presentedFrameP95Millis, atMost);
    check("longFrameRatio", longFrameRatioName, measured.longFrameRatio, required.longFrameRatio, atMost);
    check("syncHz", "JS 同步频率 (Hz)", measured.syncHz, required.syncHz, atLeast);
}

} // namespace GamePerformanceGate
