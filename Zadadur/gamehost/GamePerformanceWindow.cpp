/*
 * Collects timed samples per event inside a measuring window and reduces them to counts, medians
 * and 95th percentiles, which can be turned into a JSON report. begin starts a window afresh,
 * append files samples under an event index, and summary reads them without changing anything.
 * Beside the samples, commit times of actions wait until takeActionCommit collects them. The
 * signposts at the end log the start and end of an interval under a shared number.
 */
#include "GamePerformanceWindow.h"

#include <utility>

GamePerformanceWindow::GamePerformanceWindow(std::size_t eventCount, double windowSeconds, double startedAt)
    : m_windowSeconds(windowSeconds), m_events(eventCount), m_startedAt(startedAt)
{
}

void GamePerformanceWindow::begin(double start)
{
    m_startedAt = start;
    m_endedAt.reset();
    // The records are reset one by one so that m_events keeps its size: event indexes must stay
    // below the eventCount given to the constructor.
    for (EventRecord &record : m_events)
        record = {};
    // Commits left from the previous window must not be paired with actions of this one.
    m_actionCommitAtByID.clear();
    m_unidentifiedActionCommitAt.reset();
}

bool GamePerformanceWindow::isOutside(double t) const
{
    // Both ends belong to the window, and without an end time there is no upper limit.
    return t < m_startedAt || (m_endedAt && t > *m_endedAt);
}

void GamePerformanceWindow::append(std::size_t event, double valueMillis, double t)
{
    if (isOutside(t))
        return;
    EventRecord &record = m_events[event];
    // Counts samples that are dropped later too, so the count can exceed the number of samples
    // kept.
    ++record.count;
    // Negated so that a NaN time on either side also clears the flag; t < back would miss it.
    if (!record.samples.empty() && !(t >= record.samples.back().walltime))
        record.isTimeOrdered = false;
    record.samples.push_back({t, valueMillis});
    // The cutoff moves with the newest sample: with a 10 s window begun at 100, a sample at 115
    // sets it to 105.
    if (t - m_startedAt > m_windowSeconds)
        pruneGamePerformanceItems(record.samples, record.isTimeOrdered, t - m_windowSeconds,
                                  [](const Sample &sample) { return sample.walltime; });
    // The cap drops the samples appended first, whatever their times.
    while (record.samples.size() > maximumSamplesPerEvent)
        record.samples.pop_front();
    if (record.samples.empty())
        record.isTimeOrdered = true;
}

bool GamePerformanceWindow::orderedBefore(double a, double b)
{
    // NaN sorts after all numbers and equal to itself. A plain a < b would break the strict weak
    // ordering std::sort requires.
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

double GamePerformanceWindow::percentile(const std::vector<double> &sorted, double fraction)
{
    // 50 values at 0.95 give 47.5, so index 47; the clamp keeps a fraction of 1 on the last value.
    // The list must not be empty, or size() - 1 wraps around; stat returns before that.
    const double position = std::floor(double(sorted.size()) * fraction);
    const std::size_t index = std::min(sorted.size() - 1, static_cast<std::size_t>(std::max(0.0, position)));
    return sorted[index];
}

std::optional<GamePerformanceWindow::Stat> GamePerformanceWindow::stat(std::size_t event, double now) const
{
    const double lower = m_startedAt;
    const double upper = m_endedAt.value_or(now);
    std::vector<double> values;
    for (const Sample &sample : m_events[event].samples) {
        // A sample with a NaN time fails both comparisons and stays out of the statistics.
        if (lower <= sample.walltime && sample.walltime <= upper)
            values.push_back(sample.valueMillis);
    }
    if (values.empty())
        return std::nullopt;
    // A statistic that reaches a NaN is NaN, which the report refuses.
    std::sort(values.begin(), values.end(), orderedBefore);
    const std::size_t n = values.size();
    // An even count averages the middle two: 1, 2, 3, 10 give 2.5.
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return Stat{static_cast<std::int64_t>(n), median, percentile(values, 0.95)};
}

std::size_t GamePerformanceWindow::samplesBetween(std::size_t event, double lower, double upper) const
{
    // Scans every kept sample, as they need not be in time order. Both bounds are inclusive.
    const std::deque<Sample> &samples = m_events[event].samples;
    return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [&](const Sample &sample) {
        return lower <= sample.walltime && sample.walltime <= upper;
    }));
}

GamePerformanceWindow::Summary GamePerformanceWindow::summary(bool enabled, double now,
                                                              const std::vector<QString> &names) const
{
    Summary summary{.enabled = enabled, .windowSeconds = m_windowSeconds, .startedAt = m_startedAt,
                    .endedAt = m_endedAt};
    for (std::size_t event = 0; event < m_events.size(); ++event) {
        // names must have an entry for each event index. An event whose kept samples all lie
        // outside the bounds still shows its count but gets no statistics.
        if (const std::optional<Stat> stat = this->stat(event, now))
            summary.stats.emplace(names[event], *stat);
        if (const std::int64_t count = m_events[event].count; count >= 1)
            summary.counts.emplace(names[event], count);
    }
    return summary;
}

void GamePerformanceWindow::commitAction(std::optional<std::int64_t> actionID, double t)
{
    // A repeated ID overwrites its earlier time, and actions without an ID share one slot, so the
    // latest commit wins.
    if (actionID)
        m_actionCommitAtByID[*actionID] = t;
    else
        m_unidentifiedActionCommitAt = t;
}

std::optional<double> GamePerformanceWindow::takeActionCommit(std::optional<std::int64_t> actionID)
{
    // Taking a commit also removes it, so a second call without a new commit returns none.
    if (!actionID)
        return std::exchange(m_unidentifiedActionCommitAt, std::nullopt);
    const auto found = m_actionCommitAtByID.find(*actionID);
    if (found == m_actionCommitAtByID.end())
        return std::nullopt;
    const double commit = found->second;
    m_actionCommitAtByID.erase(found);
    return commit;
}

QJsonObject gamePerformanceSummaryObject(const GamePerformanceWindow::Summary &summary, bool &isFinite)
{
    const auto number = [&isFinite](double value) {
        // The flag is only ever lowered, so the caller must set it to true first and check it
        // before using the report.
        isFinite = isFinite && std::isfinite(value);
        return QJsonValue(value);
    };
    QJsonObject counts;
    for (const auto &[name, count] : summary.counts)
        counts.insert(name, qint64(count));
    QJsonObject stats;
    for (const auto &[name, stat] : summary.stats) {
        stats.insert(name, QJsonObject{{QStringLiteral("count"), qint64(stat.count)},
                                       {QStringLiteral("medianMillis"), number(stat.medianMillis)},
                                       {QStringLiteral("p95Millis"), number(stat.p95Millis)}});
    }
    QJsonObject report{
        {QStringLiteral("enabled"), summary.enabled},
        {QStringLiteral("windowSeconds"), number(summary.windowSeconds)},
        {QStringLiteral("startedAt"), number(summary.startedAt)},
        {QStringLiteral("counts"), counts},
        {QStringLiteral("stats"), stats},
    };
    if (summary.endedAt)
        report.insert(QStringLiteral("endedAt"), number(*summary.endedAt));
    return report;
}

std::uint64_t GamePerformanceSignposts::begin(std::string_view name, double at)
{
    // The atomic increment gives concurrent callers different numbers; relaxed order is enough
    // because nothing else depends on it.
    const std::uint64_t id = m_nextID.fetch_add(1, std::memory_order_relaxed);
    // A string_view need not end in a zero byte, so its length is passed along.
    qCDebug(m_category, "%.*s begin #%llu at %.6f", int(name.size()), name.data(), static_cast<unsigned long long>(id), at);
    return id;
}

void GamePerformanceSignposts::end(std::string_view name, std::uint64_t id, double at, double elapsedMillis) const
{
    qCDebug(m_category, "%.*s end #%llu at %.6f after %.3f ms", int(name.size()), name.data(),
            static_cast<unsigned long long>(id), at, elapsedMillis);
}
