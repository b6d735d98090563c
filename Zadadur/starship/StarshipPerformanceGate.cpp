#include "StarshipPerformanceGate.h"

namespace StarshipPerformanceGate {

Verdict evaluate(const Measurement &m, const Criteria &c)
{
    Verdict verdict;
    const auto check = [&](const char *key, const char *name, double measured, double required,
                           Comparator comparator) {
        GamePerformanceGate::check(verdict, QLatin1String(key), QString::fromUtf8(name), measured, required,
                                   comparator);
    };
    using enum Comparator;
    check("steadyFPS", "持续帧率 (FPS)", m.steadyFPS, c.minSteadyFPS, atLeast);
    check("lowFPS", "1% Low 帧率 (FPS)", m.lowFPS, c.minLowFPS, atLeast);
    check("frameP95", "呈现帧耗时 p95 (ms)", m.presentedFrameP95Millis, c.maxPresentedFrameP95Millis, atMost);
    check("longFrameRatio", "长帧占比", m.longFrameRatio, c.maxLongFrameRatio, atMost);
    check("syncHz", "JS 同步频率 (Hz)", m.syncHz, c.minSyncHz, atLeast);
    check("blackFrames", "黑帧次数", double(m.blackFrames), double(c.maxBlackFrames), atMost);
    check("webGLContextLost", "WebGL 上下文丢失次数", double(m.webGLContextLost), double(c.maxWebGLContextLost),
          atMost);
    check("resourceLoadFailures", "资源加载失败次数", double(m.resourceLoadFailures),
          double(c.maxResourceLoadFailures), atMost);
    check("restarts", "渲染器重启次数", double(m.restarts), double(c.maxRestarts), atMost);
    check("memoryGrowth", "持续内存增长 (MB)", m.memoryGrowthMB, c.maxMemoryGrowthMB, atMost);
    check("stableSeconds", "稳定运行时长 (s)", m.stableSeconds, c.minStableSeconds, atLeast);
    verdict.passed = verdict.failingCriteria.empty();
    return verdict;
}

} // namespace StarshipPerformanceGate
