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
using Event = StarshipPerformanceRecorder::Event;
using Measurement = StarshipPerformanceGate::Measurement;

QString eventName(Event event)
{
    const std::string_view raw = rawValue(event);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

// An order for sorting that stays strict and weak with NaNs in the data (std::sort's requirement):
// they go last, and a statistic that reaches one is NaN, which the report refuses.
bool orderedBefore(double a, double b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

// The element at floor(n × fraction), within the list; the list is sorted and not empty.
double percentile(const std::vector<double> &sorted, double fraction)
{
    const double position = std::floor(double(sorted.size()) * fraction);
    const std::size_t index = std::min(sorted.size() - 1, static_cast<std::size_t>(std::max(0.0, position)));
    return sorted[index];
}

template <typename Item, typename Time>
void pruneOlderThan(std::deque<Item> &items, bool &isTimeOrdered, double cutoff, Time time)
{
    if (isTimeOrdered) {
        while (!items.empty() && time(items.front()) < cutoff)
            items.pop_front();
        return;
    }
    std::erase_if(items, [&](const Item &item) { return time(item) < cutoff; });
    isTimeOrdered = std::is_sorted(items.begin(), items.end(),
                                   [&](const Item &a, const Item &b) { return time(a) < time(b); })
        && std::none_of(items.begin(), items.end(), [&](const Item &item) { return std::isnan(time(item)); });
}

// Builds the report object, noting any number that JSON cannot hold.
class ReportWriter
{
public:
    QJsonValue number(double value)
    {
        m_isFinite = m_isFinite && std::isfinite(value);
        return value;
    }
    bool isFinite() const { return m_isFinite; }

private:
    bool m_isFinite = true;
};

QJsonObject measurementObject(const Measurement &m, ReportWriter &out)
{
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
    if (index < 0 || index + 1 >= arguments.size())
        return defaultReportPath;
    return arguments.at(index + 1);
}

StarshipPerformanceRecorder::StarshipPerformanceRecorder(bool isEnabled, double windowSeconds,
                                                         std::optional<double> startedAt, Clock clock)
    : m_isEnabled(isEnabled), m_windowSeconds(windowSeconds), m_clock(std::move(clock))
{
    m_startedAt = timeOr(startedAt);
}

void StarshipPerformanceRecorder::beginWindow(std::optional<double> at)
{
    const double start = timeOr(at);
    const std::lock_guard lock(m_lock);
    m_startedAt = start;
    m_endedAt.reset();
    for (EventRecord &record : m_events)
        record = {};
    m_actionCommitAtByID.clear();
    m_unidentifiedActionCommitAt.reset();
    m_diagnosticSamples.clear();
    m_areDiagnosticsTimeOrdered = true;
    m_wasContextLost = false;
}

void StarshipPerformanceRecorder::endWindow(std::optional<double> at)
{
    const double end = timeOr(at);
    const std::lock_guard lock(m_lock);
    m_endedAt = end;
}

double StarshipPerformanceRecorder::startedAt() const
{
    const std::lock_guard lock(m_lock);
    return m_startedAt;
}

bool StarshipPerformanceRecorder::isOutsideWindow(double t) const
{
    return t < m_startedAt || (m_endedAt && t > *m_endedAt);
}

void StarshipPerformanceRecorder::recordLocked(Event event, double valueMillis, double t)
{
    if (isOutsideWindow(t))
        return;
    EventRecord &record = m_events[static_cast<std::size_t>(event)];
    ++record.count;
    if (!record.samples.empty() && !(t >= record.samples.back().walltime))
        record.isTimeOrdered = false;
    record.samples.push_back({t, valueMillis});
    if (t - m_startedAt > m_windowSeconds)
        pruneOlderThan(record.samples, record.isTimeOrdered, t - m_windowSeconds,
                       [](const Sample &sample) { return sample.walltime; });
    while (record.samples.size() > maximumSamplesPerEvent)
        record.samples.pop_front();
    if (record.samples.empty())
        record.isTimeOrdered = true;
}

void StarshipPerformanceRecorder::record(Event event, std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    recordLocked(event, 0, t);
}

void StarshipPerformanceRecorder::recordDuration(Event event, double seconds, std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    recordLocked(event, seconds * 1000, t);
}

void StarshipPerformanceRecorder::recordActionCommitted(std::optional<std::int64_t> actionID,
                                                        std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double countedAt = timeOr(at);
    const double committedAt = timeOr(at);
    const std::lock_guard lock(m_lock);
    recordLocked(Event::actionCommitted, 0, countedAt);
    if (actionID)
        m_actionCommitAtByID[*actionID] = committedAt;
    else
        m_unidentifiedActionCommitAt = committedAt;
}

void StarshipPerformanceRecorder::clearUnidentifiedActionCommit()
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    m_unidentifiedActionCommitAt.reset();
}

void StarshipPerformanceRecorder::discardActionCommit(std::int64_t actionID)
{
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    m_actionCommitAtByID.erase(actionID);
}

void StarshipPerformanceRecorder::recordRenderedAck(std::optional<std::int64_t> actionID, std::optional<double> at)
{
    if (!m_isEnabled)
        return;
    const double t = timeOr(at);
    const std::lock_guard lock(m_lock);
    recordLocked(Event::renderedAck, 0, t);
    std::optional<double> commit;
    if (!actionID) {
        commit = std::exchange(m_unidentifiedActionCommitAt, std::nullopt);
    } else if (const auto found = m_actionCommitAtByID.find(*actionID); found != m_actionCommitAtByID.end()) {
        commit = found->second;
        m_actionCommitAtByID.erase(found);
    }
    if (commit)
        recordLocked(Event::actionToRenderedAckUpperBound, std::max(0.0, (t - *commit) * 1000), t);
}

void StarshipPerformanceRecorder::recordBlackFrameSample(bool isBlank, std::optional<double> at)
{
    const double t = timeOr(at);
    if (!m_isEnabled)
        return;
    {
        const std::lock_guard lock(m_lock);
        recordLocked(Event::blackFrameSampled, 0, t);
    }
    if (isBlank) {
        const std::lock_guard lock(m_lock);
        recordLocked(Event::blackFrameDetected, 0, t);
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
    if (isOutsideWindow(t))
        return;
    if (!m_diagnosticSamples.empty() && !(t >= m_diagnosticSamples.back().walltime))
        m_areDiagnosticsTimeOrdered = false;
    m_diagnosticSamples.push_back({t, frameCount, frameIntervalMillis, longFrameCount});
    if (contextLost && !m_wasContextLost)
        recordLocked(Event::webGLContextLost, 0, t);
    m_wasContextLost = contextLost;
    if (t - m_startedAt > m_windowSeconds)
        pruneOlderThan(m_diagnosticSamples, m_areDiagnosticsTimeOrdered, t - m_windowSeconds,
                       [](const DiagnosticSample &sample) { return sample.walltime; });
    if (m_diagnosticSamples.empty())
        m_areDiagnosticsTimeOrdered = true;
}

StarshipPerformanceRecorder::Interval StarshipPerformanceRecorder::beginInterval(Event event)
{
    const Interval interval{event, m_nextSignpostID.fetch_add(1, std::memory_order_relaxed), m_clock()};
    qCDebug(lcStarshipPerformance, "%s begin #%llu at %.6f", rawValue(event).data(),
            static_cast<unsigned long long>(interval.signpostID), interval.startedAt);
    return interval;
}

void StarshipPerformanceRecorder::endInterval(const Interval &interval)
{
    const double end = m_clock();
    const double elapsedMillis = std::max(0.0, (end - interval.startedAt) * 1000);
    qCDebug(lcStarshipPerformance, "%s end #%llu at %.6f after %.3f ms", rawValue(interval.event).data(),
            static_cast<unsigned long long>(interval.signpostID), end, elapsedMillis);
    if (!m_isEnabled)
        return;
    const std::lock_guard lock(m_lock);
    recordLocked(interval.event, elapsedMillis, end);
}

std::int64_t StarshipPerformanceRecorder::count(Event event) const
{
    const std::lock_guard lock(m_lock);
    return m_events[static_cast<std::size_t>(event)].count;
}

std::optional<StarshipPerformanceRecorder::Stat> StarshipPerformanceRecorder::statLocked(Event event, double now) const
{
    const std::deque<Sample> &samples = m_events[static_cast<std::size_t>(event)].samples;
    const double lower = m_startedAt;
    const double upper = m_endedAt.value_or(now);
    std::vector<double> values;
    for (const Sample &sample : samples) {
        if (lower <= sample.walltime && sample.walltime <= upper)
            values.push_back(sample.valueMillis);
    }
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end(), orderedBefore);
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return Stat{static_cast<std::int64_t>(n), median, percentile(values, 0.95)};
}

std::optional<StarshipPerformanceRecorder::Stat> StarshipPerformanceRecorder::stat(Event event) const
{
    const double now = m_clock();
    const std::lock_guard lock(m_lock);
    return statLocked(event, now);
}

StarshipPerformanceRecorder::Summary StarshipPerformanceRecorder::summary() const
{
    const double now = m_clock();
    const std::lock_guard lock(m_lock);
    Summary summary{.enabled = m_isEnabled, .windowSeconds = m_windowSeconds, .startedAt = m_startedAt,
                    .endedAt = m_endedAt};
    for (const Event event : allCases<Event>()) {
        if (const std::optional<Stat> stat = statLocked(event, now))
            summary.stats.emplace(eventName(event), *stat);
        if (const std::int64_t count = m_events[static_cast<std::size_t>(event)].count; count >= 1)
            summary.counts.emplace(eventName(event), count);
    }
    return summary;
}

std::size_t StarshipPerformanceRecorder::samplesBetween(Event event, double lower, double upper) const
{
    const std::deque<Sample> &samples = m_events[static_cast<std::size_t>(event)].samples;
    return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [&](const Sample &sample) {
        return lower <= sample.walltime && sample.walltime <= upper;
    }));
}

std::optional<StarshipPerformanceRecorder::RuntimeGateReport>
StarshipPerformanceRecorder::runtimeGateReport(const StarshipPerformanceGate::Criteria &criteria) const
{
    const std::lock_guard lock(m_lock);
    if (m_diagnosticSamples.size() < 2)
        return std::nullopt;
    std::vector<DiagnosticSample> diagnostics(m_diagnosticSamples.begin(), m_diagnosticSamples.end());
    std::stable_sort(diagnostics.begin(), diagnostics.end(), [](const DiagnosticSample &a, const DiagnosticSample &b) {
        return orderedBefore(a.walltime, b.walltime);
    });
    const double first = diagnostics.front().walltime;
    const double last = diagnostics.back().walltime;
    const double span = std::max(last - first, 0.0);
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
        if (current.frameCount >= previous.frameCount && current.longFrameCount >= previous.longFrameCount) {
            totalFrames += double(current.frameCount) - double(previous.frameCount);
            totalLongFrames += double(current.longFrameCount) - double(previous.longFrameCount);
            activeSeconds += std::max(0.0, current.walltime - previous.walltime);
        }
    }
    if (totalFrames <= 0 || activeSeconds <= 0)
        return std::nullopt;

    std::vector<double> intervals;
    for (const DiagnosticSample &sample : diagnostics) {
        if (sample.frameIntervalMillis && std::isfinite(*sample.frameIntervalMillis) && *sample.frameIntervalMillis > 0)
            intervals.push_back(*sample.frameIntervalMillis);
    }
    if (intervals.empty())
        return std::nullopt;
    std::sort(intervals.begin(), intervals.end());

    const double start = m_startedAt;
    const double end = m_endedAt.value_or(last);
    const auto inWindow = [&](Event event) { return std::int64_t(samplesBetween(event, start, end)); };
    const std::int64_t blackFrameSamples = inWindow(Event::blackFrameSampled);

    RuntimeGateReport report;
    if (blackFrameSamples == 0)
        report.unavailableMetrics << QStringLiteral("blackFrames");
    report.unavailableMetrics << QStringLiteral("lowFPS") << QStringLiteral("presentedFrameP95Millis")
                              << QStringLiteral("rendererRestarts") << QStringLiteral("webContentMemoryGrowthMB");
    report.measurement = {
        .steadyFPS = totalFrames / activeSeconds,
        .lowFPS = 1000 / percentile(intervals, 0.99),
        .presentedFrameP95Millis = percentile(intervals, 0.95),
        .longFrameRatio = totalLongFrames / totalFrames,
        .syncHz = double(samplesBetween(Event::syncAcknowledged, first, last)) / span,
        .blackFrames = inWindow(Event::blackFrameDetected),
        .webGLContextLost = inWindow(Event::webGLContextLost),
        .resourceLoadFailures = inWindow(Event::resourceLoadFailure),
        .restarts = std::max<std::int64_t>(inWindow(Event::rendererStarted), 1) - 1,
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
    QJsonObject counts;
    for (const auto &[name, count] : summary.counts)
        counts.insert(name, qint64(count));
    QJsonObject stats;
    for (const auto &[name, stat] : summary.stats) {
        stats.insert(name, QJsonObject{{QStringLiteral("count"), qint64(stat.count)},
                                       {QStringLiteral("medianMillis"), out.number(stat.medianMillis)},
                                       {QStringLiteral("p95Millis"), out.number(stat.p95Millis)}});
    }
    QJsonObject report{
        {QStringLiteral("enabled"), summary.enabled},
        {QStringLiteral("windowSeconds"), out.number(summary.windowSeconds)},
        {QStringLiteral("startedAt"), out.number(summary.startedAt)},
        {QStringLiteral("counts"), counts},
        {QStringLiteral("stats"), stats},
    };
    if (summary.endedAt)
        report.insert(QStringLiteral("endedAt"), out.number(*summary.endedAt));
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
    if (!out.isFinite())
        return std::nullopt;
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
