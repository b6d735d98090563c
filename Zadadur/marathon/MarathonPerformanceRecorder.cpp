#include "MarathonPerformanceRecorder.h"

#include "system/MediaClock.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcMarathonPerformance, "zadadur.marathon.performance", QtInfoMsg)

namespace {
using MarathonEvent = MarathonPerformanceRecorder::Event;
using LatencyStage = PipelineLatencyTracker::Stage;

MarathonEvent eventOf(LatencyStage stage)
{
    switch (stage) {
    case LatencyStage::captureToVisionDone: return MarathonEvent::captureToVisionDone;
    case LatencyStage::visionDoneToMainPublish: return MarathonEvent::visionDoneToMainPublish;
    case LatencyStage::mainPublishToLivePointsAssign: return MarathonEvent::mainPublishToLivePointsAssign;
    case LatencyStage::livePointsAssignToScore: return MarathonEvent::livePointsAssignToScore;
    case LatencyStage::totalCaptureToScore: return MarathonEvent::totalCaptureToScore;
    }
    return MarathonEvent::totalCaptureToScore;
}
} // namespace

MarathonPerformanceRecorder &MarathonPerformanceRecorder::shared()
{
    // Without an application object there are no arguments to read (and Qt would warn).
    static MarathonPerformanceRecorder recorder(QCoreApplication::instance()
                                                    && isEnabledBy(QCoreApplication::arguments()),
                                                defaultWindowSeconds, currentMediaTime(), currentMediaTime);
    return recorder;
}

bool MarathonPerformanceRecorder::isEnabledBy(const QStringList &arguments)
{
    return arguments.contains(enablingArgument);
}

MarathonPerformanceRecorder::MarathonPerformanceRecorder(bool isEnabled, double windowSeconds, double startedAt,
                                                         Clock clock)
    : GamePerformanceRecorderBase(isEnabled, windowSeconds, startedAt, clock, lcMarathonPerformance)
{
}

void MarathonPerformanceRecorder::mark(MarathonEvent event, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(event, 0, at);
}

void MarathonPerformanceRecorder::record(MarathonEvent event, double seconds, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(event, seconds * 1000, at);
}

void MarathonPerformanceRecorder::recordLatency(LatencyStage stage, double millis)
{
    if (!m_isEnabled)
        return;
    const double t = m_clock();
    const std::lock_guard lock(m_lock);
    appendLocked(eventOf(stage), millis, t);
}

void MarathonPerformanceRecorder::beginWindow(double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    m_window.begin(at);
}

void MarathonPerformanceRecorder::endWindow(double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    m_window.end(at);
}

void MarathonPerformanceRecorder::markActionCommit(std::optional<std::int64_t> actionID, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(MarathonEvent::nativeActionCommit, 0, at);
    m_window.commitAction(actionID, at);
}

void MarathonPerformanceRecorder::forgetActionCommit(std::int64_t actionID)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    m_window.forgetAction(actionID);
}

void MarathonPerformanceRecorder::markRenderedAck(std::optional<std::int64_t> actionID, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(MarathonEvent::renderedSequenceAck, 0, at);
    if (const std::optional<double> commit = m_window.takeActionCommit(actionID))
        appendLocked(MarathonEvent::actionToRenderedAckUpperBound, std::max(0.0, (at - *commit) * 1000), at);
}

std::size_t MarathonPerformanceRecorder::pendingActionCommitCount() const
{
    const std::lock_guard lock(m_lock);
    return m_window.identifiedCommitCount();
}

std::shared_ptr<PipelineLatencyTracker> MarathonPerformanceRecorder::makeLatencyTracker()
{
    return std::make_shared<PipelineLatencyTracker>(
        latencyWindowSize, [this](LatencyStage stage, double millis) { recordLatency(stage, millis); });
}

std::optional<QByteArray> MarathonPerformanceRecorder::summaryJSONData() const
{
    bool isFinite = true;
    const QJsonObject report = gamePerformanceSummaryObject(summary(), isFinite);
    if (!isFinite)
        return std::nullopt;
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
