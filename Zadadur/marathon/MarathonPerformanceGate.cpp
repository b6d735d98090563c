/*
 * Judges a measured session against a set of limits. evaluate() starts from the frame checks
 * shared through GamePerformanceGate, adds the marathon's own figures to the same collector and
 * returns the verdict it gathers. Vision stages are held to a limit derived from their own
 * baseline rather than to one from the criteria.
 */
#include "MarathonPerformanceGate.h"

#include <algorithm>

namespace MarathonPerformanceGate {

double VisionStage::allowedP95() const
{
    // The margin is the largest of three: 15 % of the baseline, the noise floor and the baseline's
    // spread. With a baseline of 20, a floor of 2 and a spread of 1 the limit is 20 + 3 = 23; a
    // spread of 5 raises it to 25.
    return baselineP95 + std::max(std::max(0.15 * baselineP95, fixedNoiseFloor), baselineSpread);
}

Measurement Measurement::failingSample()
{
    // Only the outcomes set below are made bad; every other figure keeps its default.
    Measurement m;
    m.resourceLoadFailures = 1;
    m.blackFrames = 1;
    m.maxBridgeQueueDepth = 2;
    m.enteredSeriousOrCriticalThermalState = true;
    m.deterministicReplayPassed = false;
    m.lifecycleValidationPassed = false;
    return m;
}

Verdict evaluate(const Measurement &m, const Criteria &c)
{
    GamePerformanceGate::Checks check = GamePerformanceGate::frameChecks(m, c, "长帧 (>33ms) 占比");
    using enum Comparator;
    check("ackP95", "动作→rendered ack 上界 p95 (ms)", m.ackP95Millis, c.maxAckP95Millis, atMost);
    check("memoryGrowth", "末 5 分钟内存增长 (MB)", m.memoryGrowthLast5MinMB, c.maxMemoryGrowthLast5MinMB, atMost);
    check("extraMemory", "对比基线额外内存 (MB)", m.extraMemoryMB, c.maxExtraMemoryMB, atMost);
    check("cpuFactor", "CPU 相对基线倍数", m.cpuFactor, c.maxCPUFactor, atMost);
    check("visionOutputRatio", "Vision 输出频率相对基线", m.visionOutputRatio, c.minVisionOutputRatio, atLeast);
    // A required stage without samples counts 0 against at least 1. Without this check it would go
    // unnoticed, as the p95 loop below visits only stages that were measured.
    for (const QString &name : c.requiredVisionStageNames) {
        const auto count = std::count_if(m.visionStages.begin(), m.visionStages.end(),
                                         [&](const VisionStage &stage) { return stage.name == name; });
        check(QStringLiteral("vision.%1.present").arg(name), QStringLiteral("Vision %1 样本完整性").arg(name),
              double(count), 1, atLeast);
    }
    for (const VisionStage &stage : m.visionStages)
        check(QStringLiteral("vision.%1").arg(stage.name), QStringLiteral("Vision %1 p95 (ms)").arg(stage.name),
              stage.webP95, stage.allowedP95(), atMost);
    check("webGLContextLost", "WebGL 上下文丢失次数", double(m.webGLContextLost), double(c.maxWebGLContextLost),
          atMost);
    check("restarts", "渲染器重启次数", double(m.restarts), double(c.maxRestarts), atMost);
    check("resourceLoadFailures", "必需资源加载失败次数", double(m.resourceLoadFailures),
          double(c.maxResourceLoadFailures), atMost);
    check("blackFrames", "黑屏检测次数", double(m.blackFrames), double(c.maxBlackFrames), atMost);
    check("bridgeQueueDepth", "桥接 pending 队列深度", double(m.maxBridgeQueueDepth), double(c.maxBridgeQueueDepth),
          atMost);
    // Yes/no outcomes are reported with fixed figures.
    if (m.enteredSeriousOrCriticalThermalState)
        check("thermalState", "严重或临界热状态", 1, 0, atMost);
    // Like the thermal state, this is added only when it went wrong, so a good run has no entry
    // for it.
    if (!m.deterministicReplayPassed)
        check("deterministicReplay", "确定性规则回放", 0, 1, atLeast);
    if (!m.lifecycleValidationPassed)
        check("lifecycle", "退出与重复进入生命周期验证", 0, 1, atLeast);
    check("stableSeconds", "稳定运行时长 (s)", m.stableSeconds, c.minStableSeconds, atLeast);
    return check.verdict();
}

} // namespace MarathonPerformanceGate
