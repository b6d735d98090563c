/*
 * Each writer follows the same path: it returns early on a disabled recorder, then takes m_lock
 * and appends a sample or updates the commit times and the frame counter. The sliding window in
 * m_window and the poll state in m_renderedFrames share that lock, and beginWindow starts both
 * afresh. The camera pipeline reaches this state through the tracker from makeLatencyTracker,
 * whose samples arrive in recordLatency. summaryJSONData reads everything back and adds the drawn
 * frame rate.
 */
#include "MarathonPerformanceRecorder.h"

#include "marathon/MarathonAutoRunController.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "system/MediaClock.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcMarathonPerformance, "zadadur.marathon.performance", QtInfoMsg)

namespace {
using MarathonEvent = MarathonPerformanceRecorder::Event;
using LatencyStage = PipelineLatencyTracker::Stage;

// The switch has no default, so a compiler with switch warnings on can point out a stage left
// unlisted. The final return serves only a value outside the enumeration.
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

// The static is built once, by the first caller, even when threads race for it. A first call made
// before the application object exists therefore leaves the recorder disabled for the life of the
// process.
MarathonPerformanceRecorder &MarathonPerformanceRecorder::shared()
{
    // Without an application object there are no arguments to read (and Qt would warn).
    static MarathonPerformanceRecorder recorder(
        QCoreApplication::instance() && isEnabledBy(QCoreApplication::arguments()),
        QCoreApplication::instance() ? windowSecondsFor(QCoreApplication::arguments()) : defaultWindowSeconds,
        currentMediaTime(), currentMediaTime);
    return recorder;
}

bool MarathonPerformanceRecorder::isEnabledBy(const QStringList &arguments)
{
    return arguments.contains(enablingArgument);
}

double MarathonPerformanceRecorder::windowSecondsFor(const QStringList &arguments)
{
    if (!arguments.contains(MarathonRunnerGameViewModel::autoRunArgument))
        return defaultWindowSeconds;
    return MarathonAutoRunController::durationSeconds(arguments);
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
    // The stamp is the time the sample arrives here, not the time the stage itself ended.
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
    // Without this the first poll of the new window would be compared with a count from the old
    // one, adding frames drawn before the window opened.
    m_renderedFrames.reset();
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
    // The acknowledgement above is counted even when no commit matches. A commit at 10.000 s
    // acknowledged at 10.032 s samples 32 ms; an acknowledgement stamped before its commit samples
    // 0.
    if (const std::optional<double> commit = m_window.takeActionCommit(actionID))
        appendLocked(MarathonEvent::actionToRenderedAckUpperBound, std::max(0.0, (at - *commit) * 1000), at);
}

std::size_t MarathonPerformanceRecorder::pendingActionCommitCount() const
{
    const std::lock_guard lock(m_lock);
    return m_window.identifiedCommitCount();
}

// The first poll only sets the starting point, since its frames were drawn before it. Polls of
// 100, 160 and 20 add 0, 60 and 20, so 80 frames count as drawn.
void MarathonPerformanceRecorder::recordRenderedFrames(std::int64_t frameCount, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    if (m_window.isOutside(at))
        return;
    if (!m_renderedFrames) {
        m_renderedFrames = RenderedFrames{at, at, frameCount, 0};
        return;
    }
    // A count that went down belongs to a reloaded page, which counts from 0 again.
    m_renderedFrames->drawn += frameCount >= m_renderedFrames->lastFrameCount
        ? frameCount - m_renderedFrames->lastFrameCount
        : std::max<std::int64_t>(frameCount, 0);
    m_renderedFrames->lastFrameCount = frameCount;
    m_renderedFrames->lastPollAt = at;
}

std::optional<double> MarathonPerformanceRecorder::renderedFramesPerSecond() const
{
    const std::lock_guard lock(m_lock);
    // Written as a negated comparison so that equal poll times, and a time that is not a number,
    // also give no rate instead of a division by zero.
    if (!m_renderedFrames || !(m_renderedFrames->lastPollAt > m_renderedFrames->firstPollAt))
        return std::nullopt;
    return double(m_renderedFrames->drawn) / (m_renderedFrames->lastPollAt - m_renderedFrames->firstPollAt);
}

std::shared_ptr<PipelineLatencyTracker> MarathonPerformanceRecorder::makeLatencyTracker()
{
    // The callback holds a bare pointer to this recorder, so the recorder must outlive the tracker
    // and whoever shares it.
    return std::make_shared<PipelineLatencyTracker>(
        latencyWindowSize, [this](LatencyStage stage, double millis) { recordLatency(stage, millis); });
}

std::optional<QByteArray> MarathonPerformanceRecorder::summaryJSONData() const
{
    bool isFinite = true;
    QJsonObject report = gamePerformanceSummaryObject(summary(), isFinite);
    if (const std::optional<double> fps = renderedFramesPerSecond()) {
        report.insert(QStringLiteral("renderedFPS"), *fps);
        isFinite = isFinite && std::isfinite(*fps);
    }
    // JSON has no notation for infinity or NaN, so one such number withholds the whole summary.
    if (!isFinite)
        return std::nullopt;
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
