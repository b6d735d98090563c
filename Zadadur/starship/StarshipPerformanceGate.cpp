/*
 * Judges a measurement by running the shared frame checks first and then Starship's own, all
 * through one checker that gathers the failures into the verdict.
 */
#include "StarshipPerformanceGate.h"

namespace StarshipPerformanceGate {

Verdict evaluate(const Measurement &m, const Criteria &c)
{
    GamePerformanceGate::Checks check = GamePerformanceGate::frameChecks(m, c, "长帧占比");
    using enum Comparator;
    check("blackFrames", "黑帧次数", double(m.blackFrames), double(c.maxBlackFrames), atMost);
    check("webGLContextLost", "WebGL 上下文丢失次数", double(m.webGLContextLost), double(c.maxWebGLContextLost),
          atMost);
    check("resourceLoadFailures", "资源加载失败次数", double(m.resourceLoadFailures),
          double(c.maxResourceLoadFailures), atMost);
    check("restarts", "渲染器重启次数", double(m.restarts), double(c.maxRestarts), atMost);
    check("memoryGrowth", "持续内存增长 (MB)", m.memoryGrowthMB, c.maxMemoryGrowthMB, atMost);
    // The only check here with a lower limit: with the default of 600, a run of 599 seconds is too
    // short.
    check("stableSeconds", "稳定运行时长 (s)", m.stableSeconds, c.minStableSeconds, atLeast);
    return check.verdict();
}

} // namespace StarshipPerformanceGate
