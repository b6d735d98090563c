#include "MarathonPerformanceRecorder.h"

#include "system/MediaClock.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <vector>

Q_LOGGING_CATEGORY(lcMarathonPerformance, "zadadur.marathon.performance", QtInfoMsg)

namespace {
using Event = MarathonPerformanceRecorder::Event;
using Stage = PipelineLatencyTracker::Stage;

const std::vector<QString> &eventNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (const Event event : allCases<Event>()) {
            const std::string_view raw = rawValue(event);
            all.push_back(QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size())));
        }
        return all;
    }();
    return names;
}

Event eventOf(Stage stage)
{
    switch (stage) {
    case Stage::captureToVisionDone: return Event::captureToVisionDone;
    case Stage::visionDoneToMainPublish: return Event::visionDoneToMainPublish;
    case Stage::mainPublishToLivePointsAssign: return Event::mainPublishToLivePointsAssign;
    case Stage::livePointsAssignToScore: return Event::livePointsAssignToScore;
    case Stage::totalCaptureToScore: return Event::totalCaptureToScore;
    }
    return Event::totalCaptureToScore;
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
    : m_isEnabled(isEnabled),
      m_windowSeconds(windowSeconds),
      m_clock(std::move(clock)),
      m_signposts(lcMarathonPerformance),
      m_window(eventCount, windowSeconds, startedAt)
{
}

double MarathonPerformanceRecorder::startedAt() const
{
    const std::lock_guard lock(m_lock);
    return m_window.startedAt();
}

void MarathonPerformanceRecorder::mark(Event event, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(event, 0, at);
}

void MarathonPerformanceRecorder::record(Event event, double seconds, double at)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(event, seconds * 1000, at);
}

void MarathonPerformanceRecorder::recordLatency(Stage stage, double millis)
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
    appendLocked(Event::nativeActionCommit, 0, at);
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
    appendLocked(Event::renderedSequenceAck, 0, at);
    if (const std::optional<double> commit = m_window.takeActionCommit(actionID))
        appendLocked(Event::actionToRenderedAckUpperBound, std::max(0.0, (at - *commit) * 1000), at);
}

std::size_t MarathonPerformanceRecorder::pendingActionCommitCount() const
{
    const std::lock_guard lock(m_lock);
    return m_window.identifiedCommitCount();
}

MarathonPerformanceRecorder::Interval MarathonPerformanceRecorder::beginInterval(Event event)
{
    const double start = m_clock();
    return {event, m_signposts.begin(rawValue(event), start), start};
}

void MarathonPerformanceRecorder::endInterval(const Interval &interval)
{
    const double elapsedMillis = std::max(0.0, (m_clock() - interval.startedAt) * 1000);
    const double end = m_clock();
    m_signposts.end(rawValue(interval.event), interval.signpostID, end, elapsedMillis);
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    appendLocked(interval.event, elapsedMillis, end);
}

std::shared_ptr<PipelineLatencyTracker> MarathonPerformanceRecorder::makeLatencyTracker()
{
    return std::make_shared<PipelineLatencyTracker>(
        latencyWindowSize, [this](Stage stage, double millis) { recordLatency(stage, millis); });
}

std::int64_t MarathonPerformanceRecorder::count(Event event) const
{
    const std::lock_guard lock(m_lock);
    return m_window.count(static_cast<std::size_t>(event));
}

std::optional<MarathonPerformanceRecorder::Stat> MarathonPerformanceRecorder::stat(Event event) const
{
    const double now = m_clock();
    const std::lock_guard lock(m_lock);
    return m_window.stat(static_cast<std::size_t>(event), now);
}

MarathonPerformanceRecorder::Summary MarathonPerformanceRecorder::summary() const
{
    const double now = m_clock();
    const std::lock_guard lock(m_lock);
    return m_window.summary(m_isEnabled, now, eventNames());
}

std::optional<QByteArray> MarathonPerformanceRecorder::summaryJSONData() const
{
    bool isFinite = true;
    const QJsonObject report = gamePerformanceSummaryObject(summary(), isFinite);
    if (!isFinite)
        return std::nullopt;
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
