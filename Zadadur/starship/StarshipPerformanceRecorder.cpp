/*
 * Collects timed rendering events and page diagnostics for Starship and turns them into a
 * performance report. The record methods resolve their time, take the lock and store events in the
 * window; page diagnostics go into a separate sample list. runtimeGateReport() derives rates from
 * differences between those samples, adds event counts from the window and has
 * StarshipPerformanceGate judge them. summaryJSONData() joins that to the general summary.
 * Recording does nothing unless the recorder was enabled when it was made, and m_lock guards the
 * window and samples.
 */
#include "StarshipPerformanceRecorder.h"

#include "system/MediaClock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcStarshipPerformance, "org.zadadur.starship.performance", QtInfoMsg)

namespace {
using StarshipEvent = StarshipPerformanceRecorder::Event;
using Measurement = StarshipPerformanceGate::Measurement;

// Builds the report object, noting any number that JSON cannot hold.
class ReportWriter
{
public:
    QJsonValue number(double value)
    {
        // Once a number is not finite the flag stays false, so one check at the end covers the
        // whole report.
        m_isFinite = m_isFinite && std::isfinite(value);
        return value;
    }
    bool isFinite() const { return m_isFinite; }

private:
    bool m_isFinite = true;
};

QJsonObject measurementObject(const Measurement &m, ReportWriter &out)
{
    // Only the doubles pass through the writer; the integer counts cannot be infinite or NaN.
    return {
        {QStringLiteral("steadyFPS"), out.number(m.steadyFPS)},
        {QStringLiteral("lowFPS"), out.number(m.lowFPS)},
        {QStringLiteral("presentedFrameP95Millis"), out.number(m.presentedFrameP95Millis)},
        {QStringLiteral("longFrameRatio"), out.number(m.longFrameRatio)},
        {QStringLiteral("syncHz"), out.number(m.syncHz)},
        {QStringLiteral("blackFrames"), qint64(m.blackFrames)},
        {QStringLiteral("webGLContextLost"), qint64(m.webGLContextLost)},
        {QStringLiteral("resourceLoadFailures"), qint64(m.resourceLoadFailures)},
        {QStringLiteral("restarts"), qint64(m.restarts)},
        {QStringLiteral("memoryGrowthMB"), out.number(m.memoryGrowthMB)},
        {QStringLiteral("stableSeconds"), out.number(m.stableSeconds)},
    };
}
} // namespace

// The recorder is made on the first call and its enabled state is fixed then. A first call before
// the application object exists leaves it disabled for the whole run.
StarshipPerformanceRecorder &StarshipPerformanceRecorder::shared()
{
    // Without an application object there are no arguments to read (and Qt would warn).
    static StarshipPerformanceRecorder recorder(QCoreApplication::instance()
                                                    && isEnabledBy(QCoreApplication::arguments()),
                                                defaultWindowSeconds, std::nullopt, currentMediaTime);
    return recorder;
}

bool StarshipPerformanceRecorder::isEnabledBy(const QStringList &arguments)
{
    return arguments.contains(enablingArgument);
}

QString StarshipPerformanceRecorder::reportPath(const QStringList &arguments)
{
    const qsizetype index = arguments.indexOf(outputArgument);
    // A flag given last has no value after it: at index 1 of 2 arguments, 1 + 1 >= 2 selects the
    // default path.
    if (index < 0 || index + 1 >= arguments.size())
        return defaultReportPath;
    return arguments.at(index + 1);
}

// Without a given start, the window starts at the clock's present time.
StarshipPerformanceRecorder::StarshipPerformanceRecorder(bool isEnabled, double windowSeconds,
                                                         std::optional<double> startedAt, Clock clock)
    : GamePerformanceRecorderBase(isEnabled, windowSeconds, startedAt ? *startedAt : clock(), clock,
                                  lcStarshipPerformance)
{
}

void StarshipPerformanceRecorder::beginWindow(std::optional<double> at)
{
    // The time is settled before the lock is taken, here and in the record methods, so the clock
    // is not called with the lock held.
    const double start = timeOr(at);
    const std::lock_guard lock(m_lock);
    m_window.begin(start);
    m_diagnosticSamples.clear();
    m_areDiagnosticsTimeOrdered = true;
    // Forgetting the last state means that a context still lost at the next diagnostics is counted
    // again in the new window.
    m_wasContextLost = false;
}

void StarshipPerformanceRecorder::endWindow(std::optional<double> at)
{
    const double end = timeOr(at);
    const std::lock_guard lock(m_lock);
    m_window.end(end);
}

void StarshipPerformanceRecorder::record(StarshipEvent event, std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    // recordLocked() expects m_lock to be held. The 0 stands in the place of a duration, as only
    // the occurrence matters here.
    recordLocked(event, 0, t);
}

void StarshipPerformanceRecorder::recordDuration(StarshipEvent event, double seconds, std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    // Durations arrive in seconds and are stored in milliseconds: 0.016 becomes 16.
    recordLocked(event, seconds * 1000, t);
}

void StarshipPerformanceRecorder::recordActionCommitted(std::optional<std::int64_t> actionID,
                                                        std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    // Without a given time the clock is read twice, once for the counted event and once for the
    // commit that the acknowledgement is later measured from.
    const double countedAt = timeOr(at);
    const double committedAt = timeOr(at);
    const std::lock_guard lock(m_lock);
    recordLocked(StarshipEvent::actionCommitted, 0, countedAt);
    m_window.commitAction(actionID, committedAt);
}

void StarshipPerformanceRecorder::clearUnidentifiedActionCommit()
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    m_window.forgetUnidentifiedAction();
}

void StarshipPerformanceRecorder::discardActionCommit(std::int64_t actionID)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    // With its commit forgotten, a later acknowledgement of this action is still counted but adds
    // no latency.
    m_window.forgetAction(actionID);
}

void StarshipPerformanceRecorder::recordRenderedAck(std::optional<std::int64_t> actionID, std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    recordLocked(StarshipEvent::renderedAck, 0, t);
    // Latency is recorded only if a commit matches. A commit at 10.00 and an acknowledgement at
    // 10.05 give 50 ms. An acknowledgement timed before its commit gives 0 instead of a negative
    // value.
    if (const std::optional<double> commit = m_window.takeActionCommit(actionID))
        recordLocked(StarshipEvent::actionToRenderedAckUpperBound, std::max(0.0, (t - *commit) * 1000), t);
}

void StarshipPerformanceRecorder::recordBlackFrameSample(bool isBlank, std::optional<double> at)
{
    const double t = timeOr(at);
    if (!m_isEnabled)
        return;
    {
        const std::lock_guard lock(m_lock);
        // Every look is counted, blank or not. runtimeGateReport() uses this count to tell "no
        // black frames" from "nobody looked".
        recordLocked(StarshipEvent::blackFrameSampled, 0, t);
    }
    if (isBlank) {
        const std::lock_guard lock(m_lock);
        recordLocked(StarshipEvent::blackFrameDetected, 0, t);
    }
}

void StarshipPerformanceRecorder::recordDiagnostics(std::int64_t frameCount, std::optional<double> frameIntervalMillis,
                                                    std::int64_t longFrameCount, bool contextLost,
                                                    std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    // A sample outside the window is dropped whole, so it does not touch the context-lost state
    // either.
    if (m_window.isOutside(t))
        return;
    // Threads settle their times before locking, so samples can arrive out of order. The negated
    // comparison also catches NaN, which a plain less-than would let through.
    if (!m_diagnosticSamples.empty() && !(t >= m_diagnosticSamples.back().walltime))
        m_areDiagnosticsTimeOrdered = false;
    m_diagnosticSamples.push_back({t, frameCount, frameIntervalMillis, longFrameCount});
    // Only the change from intact to lost counts. The reports lost, lost, intact, lost make two
    // losses, not three.
    if (contextLost && !m_wasContextLost)
        recordLocked(StarshipEvent::webGLContextLost, 0, t);
    m_wasContextLost = contextLost;
    // Old samples are pruned only after the window has run longer than its length. With a length
    // of 60 and a start at 100, a sample at 170 sets the cut-off at 110.
    if (t - m_window.startedAt() > m_windowSeconds)
        pruneGamePerformanceItems(m_diagnosticSamples, m_areDiagnosticsTimeOrdered, t - m_windowSeconds,
                       [](const DiagnosticSample &sample) { return sample.walltime; });
    // An empty list has no order to break, so the flag starts afresh.
    if (m_diagnosticSamples.empty())
        m_areDiagnosticsTimeOrdered = true;
}

std::optional<StarshipPerformanceRecorder::RuntimeGateReport>
StarshipPerformanceRecorder::runtimeGateReport(const StarshipPerformanceGate::Criteria &criteria) const
{
    const std::lock_guard lock(m_lock);
    // Rates come from differences between samples, so a single sample gives no report.
    if (m_diagnosticSamples.size() < 2)
        return std::nullopt;
    std::vector<DiagnosticSample> diagnostics(m_diagnosticSamples.begin(), m_diagnosticSamples.end());
    // The samples are sorted as a copy because this method is const and they may be out of order.
    // The stable sort keeps samples with equal times in order of arrival, which matters for the
    // counter differences.
    std::stable_sort(diagnostics.begin(), diagnostics.end(), [](const DiagnosticSample &a, const DiagnosticSample &b) {
        return GamePerformanceWindow::orderedBefore(a.walltime, b.walltime);
    });
    const double first = diagnostics.front().walltime;
    const double last = diagnostics.back().walltime;
    const double span = std::max(last - first, 0.0);
    // The sync rate is divided by this span.
    if (span == 0)
        return std::nullopt;

    // Counters that went down mean the page started over: that pair says nothing. Differences in
    // double, so counts a page got wrong cannot overflow.
    double totalFrames = 0;
    double totalLongFrames = 0;
    double activeSeconds = 0;
    for (std::size_t i = 1; i < diagnostics.size(); ++i) {
        const DiagnosticSample &previous = diagnostics[i - 1];
        const DiagnosticSample &current = diagnostics[i];
        // Frame counts of 100, 160, 10 and 70, with steady long-frame counts, give 60 + 60 = 120
        // frames; the drop from 160 to 10 is left out.
        if (current.frameCount >= previous.frameCount && current.longFrameCount >= previous.longFrameCount) {
            totalFrames += double(current.frameCount) - double(previous.frameCount);
            totalLongFrames += double(current.longFrameCount) - double(previous.longFrameCount);
            // Time is added only for the pairs that count, so a page restart does not lower the
            // frame rate.
            activeSeconds += std::max(0.0, current.walltime - previous.walltime);
        }
    }
    // Both values are divisors below: time for the frame rate, frames for the long-frame ratio.
    if (totalFrames <= 0 || activeSeconds <= 0)
        return std::nullopt;

    std::vector<double> intervals;
    for (const DiagnosticSample &sample : diagnostics) {
        // Missing, non-finite, zero and negative intervals are left out, as they would spoil the
        // percentiles and the division for the low frame rate.
        if (sample.frameIntervalMillis && std::isfinite(*sample.frameIntervalMillis) && *sample.frameIntervalMillis > 0)
            intervals.push_back(*sample.frameIntervalMillis);
    }
    if (intervals.empty())
        return std::nullopt;
    // The percentiles below are taken from the intervals in ascending order.
    std::sort(intervals.begin(), intervals.end());

    const double start = m_window.startedAt();
    // A window that is still open ends at the last diagnostic sample, so events after that are not
    // counted yet.
    const double end = m_window.endedAt().value_or(last);
    const auto samplesBetween = [this](StarshipEvent event, double lower, double upper) {
        return m_window.samplesBetween(static_cast<std::size_t>(event), lower, upper);
    };
    // Event counts cover the window from start to end, while the sync rate further down uses the
    // stretch between the first and last diagnostics, to match its divisor.
    const auto inWindow = [&](StarshipEvent event) { return std::int64_t(samplesBetween(event, start, end)); };
    const std::int64_t blackFrameSamples = inWindow(StarshipEvent::blackFrameSampled);

    RuntimeGateReport report;
    // With no samples taken, a count of zero black frames proves nothing, so the metric is listed
    // as unavailable.
    if (blackFrameSamples == 0)
        report.unavailableMetrics << QStringLiteral("blackFrames");
    // These are listed in every report although the measurement still holds a value for each,
    // which is why the verdict on those values is only provisional.
    report.unavailableMetrics << QStringLiteral("lowFPS") << QStringLiteral("presentedFrameP95Millis")
                              << QStringLiteral("rendererRestarts") << QStringLiteral("webContentMemoryGrowthMB");
    // A 99th percentile interval of 20 ms gives a low rate of 1000 / 20 = 50. The first renderer
    // start is not a restart: three starts give 2, and none gives 0 because the count is raised to
    // at least 1 before the subtraction. Memory growth is a fixed 0.
    report.measurement = {
        .steadyFPS = totalFrames / activeSeconds,
        .lowFPS = 1000 / GamePerformanceWindow::percentile(intervals, 0.99),
        .presentedFrameP95Millis = GamePerformanceWindow::percentile(intervals, 0.95),
        .longFrameRatio = totalLongFrames / totalFrames,
        .syncHz = double(samplesBetween(StarshipEvent::syncAcknowledged, first, last)) / span,
        .blackFrames = inWindow(StarshipEvent::blackFrameDetected),
        .webGLContextLost = inWindow(StarshipEvent::webGLContextLost),
        .resourceLoadFailures = inWindow(StarshipEvent::resourceLoadFailure),
        .restarts = std::max<std::int64_t>(inWindow(StarshipEvent::rendererStarted), 1) - 1,
        .memoryGrowthMB = 0,
        .stableSeconds = span,
    };
    report.provisionalVerdict = StarshipPerformanceGate::evaluate(report.measurement, criteria);
    return report;
}

std::optional<QByteArray> StarshipPerformanceRecorder::summaryJSONData() const
{
    // Two lock sections: the summary and the gate may see different moments.
    const Summary summary = this->summary();
    const std::optional<RuntimeGateReport> gate = runtimeGateReport();

    ReportWriter out;
    // The summary reports its non-finite numbers through this flag, and the measurement through
    // the writer; both are checked before anything is returned.
    bool isFinite = true;
    QJsonObject report = gamePerformanceSummaryObject(summary, isFinite);
    // Without a gate report the runtimeGate key is left out and the summary stands alone.
    if (gate) {
        QJsonArray failing;
        for (const StarshipPerformanceGate::FailedCriterion &criterion : gate->provisionalVerdict.failingCriteria)
            failing.append(criterion.key);
        report.insert(QStringLiteral("runtimeGate"),
                      QJsonObject{
                          {QStringLiteral("passed"), gate->passed()},
                          {QStringLiteral("provisionalPassed"), gate->provisionalVerdict.passed},
                          {QStringLiteral("unavailableMetrics"), QJsonArray::fromStringList(gate->unavailableMetrics)},
                          {QStringLiteral("measurement"), measurementObject(gate->measurement, out)},
                          {QStringLiteral("failingCriteria"), failing},
                      });
    }
    // JSON has no NaN or infinity, so a single such number withholds the whole report.
    if (!isFinite || !out.isFinite())
        return std::nullopt;
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
