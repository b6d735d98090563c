#include "statistics/CervicalStatisticsAggregation.h"

#include "statistics/PostureQualityScore.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
constexpr qint64 kJulianDayOfEpoch = 2'440'588;
// The offsets table covers the data's span plus these margins: the 30-day window, the month of the
// heatmap and a week's first day reach that far back, and a start of day looks two days either side.
constexpr qint64 kTableMargin = 40 * kMsPerDay;
// Further than this from now, a moment's offset is asked of the zone itself: a stray date centuries
// away must not make the table list every transition in between.
constexpr qint64 kTableReach = 100LL * 366 * kMsPerDay;
constexpr qint64 kDayLimit = std::numeric_limits<qint64>::max() / kMsPerDay - 3;

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

int floorMod7(qint64 a)
{
    const int rest = int(a % 7);
    return rest < 0 ? rest + 7 : rest;
}

// Days are counted from 1970-01-01 in the zone's local dates; that day was a Thursday.
int weekdayOf(qint64 day)
{
    return floorMod7(day + 3) + 1;
}

QDate dateOfDay(qint64 day)
{
    return QDate::fromJulianDay(day + kJulianDayOfEpoch);
}

double percentOf(double time, double total)
{
    return total > 0 ? time / total * 100 : 0;
}

// Today's and a window's totals: good is up and straight, bad is down slightly and emergency.
template<typename Statistic>
void setTotals(Statistic &statistic, const CervicalPeriodTotals &totals)
{
    statistic.totalDuration = totals.totalDuration;
    statistic.goodPosturePercentage =
        percentOf(totals.lookingUpTime + totals.lookingStraightTime, totals.totalDuration);
    statistic.badPosturePercentage =
        percentOf(totals.lookingDownSlightlyTime + totals.cervicalSpineEmergencyTime, totals.totalDuration);
    statistic.sessionCount = totals.sessionCount;
}

// The zone's offsets from UTC over the moments of interest, so that a session's local day is one lookup
// and a division instead of a time zone conversion.
class LocalDays
{
public:
    LocalDays(const QTimeZone &zone, qint64 fromMs, qint64 toMs) : m_zone(zone), m_from(fromMs), m_to(toMs)
    {
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(fromMs, Qt::UTC);
        m_offsets.push_back(zone.offsetFromUtc(from));
        if (!zone.hasTransitions()) {
            // A zone that cannot list its changes but has them is asked for every moment.
            m_tabled = !zone.hasDaylightTime();
            return;
        }
        const QDateTime to = QDateTime::fromMSecsSinceEpoch(toMs, Qt::UTC);
        for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
            const qint64 at = change.atUtc.toMSecsSinceEpoch();
            if (at <= fromMs || change.offsetFromUtc == m_offsets.back())
                continue;
            m_changes.push_back(at);
            m_offsets.push_back(change.offsetFromUtc);
        }
    }

    qint64 dayOf(qint64 utcMs) const
    {
        return floorDiv(saturatingAdd(utcMs, qint64(offsetAt(utcMs)) * 1000), kMsPerDay);
    }

    // QDate::startOfDay in the zone, as a UTC moment.
    QDateTime startOfDay(qint64 day) const
    {
        // Days whose milliseconds do not fit are Qt's to find (dates millions of years away).
        if (day > kDayLimit || day < -kDayLimit)
            return dateOfDay(day).startOfDay(m_zone).toUTC();
        const qint64 localMidnight = day * kMsPerDay;
        // With no change of offset for two days around, midnight exists once and lies plainly the
        // offset away; near a change Qt decides (a midnight that does not exist begins the day later).
        if (isSteadyAround(localMidnight))
            return QDateTime::fromMSecsSinceEpoch(localMidnight - qint64(offsetAt(localMidnight)) * 1000, Qt::UTC);
        const QDateTime start = dateOfDay(day).startOfDay(m_zone);
        return start.isValid() ? start.toUTC() : QDateTime::fromMSecsSinceEpoch(localMidnight, Qt::UTC);
    }

private:
    bool covers(qint64 utcMs) const { return m_tabled && utcMs >= m_from && utcMs <= m_to; }

    int offsetAt(qint64 utcMs) const
    {
        if (!covers(utcMs))
            return m_zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC));
        // Sessions come newest first, so the last interval found usually holds the next moment too.
        size_t i = m_cursor;
        if (!((i == 0 || utcMs >= m_changes[i - 1]) && (i == m_changes.size() || utcMs < m_changes[i]))) {
            i = size_t(std::upper_bound(m_changes.begin(), m_changes.end(), utcMs) - m_changes.begin());
            m_cursor = i;
        }
        return m_offsets[i];
    }

    bool isSteadyAround(qint64 localMidnight) const
    {
        const qint64 from = saturatingAdd(localMidnight, -2 * kMsPerDay);
        const qint64 to = saturatingAdd(localMidnight, 2 * kMsPerDay);
        if (!covers(from) || !covers(to))
            return false;
        const auto next = std::lower_bound(m_changes.begin(), m_changes.end(), from);
        return next == m_changes.end() || *next > to;
    }

    QTimeZone m_zone;
    qint64 m_from;
    qint64 m_to;
    bool m_tabled = true;
    // Moments (UTC milliseconds, ascending) at which the offset changes; m_offsets[i] holds before
    // m_changes[i] and from m_changes[i - 1] on.
    std::vector<qint64> m_changes;
    std::vector<int> m_offsets;
    mutable size_t m_cursor = 0;
};

struct DayTotals {
    qint64 day = 0;
    QDateTime start;
    CervicalPeriodTotals totals;
    double sessionScoreSum = 0;
    // Running pairwise mean of the session scores, newest to oldest: the heatmap's value of the day.
    double heatmapValue = 0;
};

CervicalDailyStatistic dailyStatistic(const DayTotals &day)
{
    CervicalDailyStatistic statistic;
    static_cast<CervicalPeriodTotals &>(statistic) = day.totals;
    statistic.date = day.start;
    return statistic;
}

class Aggregation
{
public:
    Aggregation(CervicalStatisticsResult &result, const CervicalStatisticsCalendar &calendar, const QTimeZone &zone)
        : m_result(result), m_zone(zone), m_now(calendar.now.toMSecsSinceEpoch()),
          m_firstWeekday(calendar.firstWeekday), m_localDays(zone, m_now, m_now),
          m_today(m_localDays.dayOf(m_now))
    {
    }

    void run()
    {
        groupByDay();
        m_result.todayStatistic = todayStatistic();
        m_result.past7DaysStatistic = pastDays(7);
        m_result.past30DaysStatistic = pastDays(30);
        for (const DayTotals &day : m_days)
            m_result.dailyStats.append(dailyStatistic(day));
        groupByWeekAndMonth();
        m_result.monthlyHeatmapData = monthlyHeatmap();
    }

private:
    // The sessions usually come newest first (the repository's order): then one pass reads each session
    // once, finding its start, its day and its day's sums together. Otherwise they are sorted first.
    void groupByDay()
    {
        QList<CervicalSessionDisplayModel> &sessions = m_result.sessions;
        const qsizetype count = sessions.size();
        m_moments.resize(size_t(count));
        m_valid.resize(size_t(count));
        if (count > 0) {
            // In order, the first start is the newest and the last one that is a moment the oldest.
            qsizetype last = count - 1;
            while (last > 0 && !std::as_const(sessions)[last].summary.timestamp.isValid())
                --last;
            tableFor(startOf(std::as_const(sessions).first()), startOf(std::as_const(sessions)[last]));
        }
        bool inOrder = true;
        for (qsizetype i = 0; i < count; ++i) {
            const CervicalSessionSummary &summary = std::as_const(sessions)[i].summary;
            m_valid[size_t(i)] = summary.timestamp.isValid();
            m_moments[size_t(i)] = m_valid[size_t(i)] ? summary.timestamp.toMSecsSinceEpoch() : 0;
            if (inOrder && i > 0 && isNewer(i, i - 1)) {
                inOrder = false;
                clearDays();
            }
            if (inOrder && m_valid[size_t(i)])
                add(i, summary);
        }
        if (!inOrder)
            sortAndGroup();
        finishDays();
    }

    static std::optional<qint64> startOf(const CervicalSessionDisplayModel &session)
    {
        const QDateTime &start = session.summary.timestamp;
        return start.isValid() ? std::optional(start.toMSecsSinceEpoch()) : std::nullopt;
    }

    // The offsets table over the data's span (the newest and oldest start, which may be unknown) and now.
    // Starts outside it are still right, only slower.
    void tableFor(std::optional<qint64> newest, std::optional<qint64> oldest)
    {
        const qint64 from = std::min(oldest.value_or(m_now), m_now);
        const qint64 to = std::max(newest.value_or(m_now), m_now);
        m_localDays = LocalDays(m_zone, std::max(saturatingAdd(from, -kTableMargin), m_now - kTableReach),
                                std::min(saturatingAdd(to, kTableMargin), m_now + kTableReach));
    }

    // Newest first, stable: equal starts keep their order; starts that are no moment go last.
    bool isNewer(qsizetype a, qsizetype b) const
    {
        if (m_valid[size_t(a)] != m_valid[size_t(b)])
            return m_valid[size_t(a)];
        return m_moments[size_t(a)] > m_moments[size_t(b)];
    }

    void sortAndGroup()
    {
        // Sorting the keys beside their positions keeps the comparisons in one small array.
        struct Key {
            qint64 moment;
            qsizetype index;
            bool valid;
        };
        std::vector<Key> keys;
        keys.reserve(m_moments.size());
        for (size_t i = 0; i < m_moments.size(); ++i)
            keys.push_back({m_moments[i], qsizetype(i), bool(m_valid[i])});
        std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
            return a.valid != b.valid ? a.valid : a.moment > b.moment;
        });
        QList<CervicalSessionDisplayModel> sorted;
        sorted.reserve(qsizetype(keys.size()));
        std::vector<qint64> moments;
        moments.reserve(keys.size());
        std::vector<char> valid;
        valid.reserve(keys.size());
        for (const Key &key : keys) {
            sorted.append(std::move(m_result.sessions[key.index]));
            moments.push_back(key.moment);
            valid.push_back(key.valid);
        }
        m_result.sessions = std::move(sorted);
        m_moments = std::move(moments);
        m_valid = std::move(valid);

        const auto validEnd = std::find(m_valid.begin(), m_valid.end(), char(false));
        const qsizetype validCount = validEnd - m_valid.begin();
        if (validCount > 0)
            tableFor(m_moments.front(), m_moments[size_t(validCount - 1)]);
        for (qsizetype i = 0; i < validCount; ++i)
            add(i, std::as_const(m_result.sessions)[i].summary);
    }

    void clearDays()
    {
        m_days.clear();
        m_dayIndex.clear();
        m_todaysSessions.clear();
        m_lastDayIndex.reset();
    }

    // Sessions of one day mostly follow one another; the map finds a day seen before.
    void add(qsizetype index, const CervicalSessionSummary &summary)
    {
        const qint64 day = m_localDays.dayOf(m_moments[size_t(index)]);
        if (!m_lastDayIndex || m_days[*m_lastDayIndex].day != day) {
            const auto [found, inserted] = m_dayIndex.try_emplace(day, m_days.size());
            if (inserted)
                m_days.push_back(DayTotals{day, {}, {}, 0, 0});
            m_lastDayIndex = found->second;
        }
        DayTotals &totals = m_days[*m_lastDayIndex];
        const double score = sessionQualityScore(summary);
        totals.heatmapValue = totals.totals.sessionCount == 0 ? score : (totals.heatmapValue + score) * 0.5;
        totals.sessionScoreSum += score;
        totals.totals.add(summary);
        if (day == m_today)
            m_todaysSessions.push_back(index);
    }

    // Newest day first (a clock turned back can leave them out of order), each with its first moment.
    void finishDays()
    {
        std::sort(m_days.begin(), m_days.end(), [](const DayTotals &a, const DayTotals &b) { return a.day > b.day; });
        m_dayIndex.clear();
        for (size_t i = 0; i < m_days.size(); ++i) {
            m_days[i].start = m_localDays.startOfDay(m_days[i].day);
            m_dayIndex.emplace(m_days[i].day, i);
        }
    }

    const DayTotals *dayTotals(qint64 day) const
    {
        const auto found = m_dayIndex.find(day);
        return found == m_dayIndex.end() ? nullptr : &m_days[found->second];
    }

    std::optional<TodayStatistic> todayStatistic()
    {
        const DayTotals *today = dayTotals(m_today);
        if (!today)
            return std::nullopt;
        TodayStatistic statistic;
        setTotals(statistic, today->totals);
        // Oldest first; equal starts keep the order of the list.
        std::stable_sort(m_todaysSessions.begin(), m_todaysSessions.end(), [&](qsizetype a, qsizetype b) {
            return m_moments[size_t(a)] < m_moments[size_t(b)];
        });
        for (qsizetype i : m_todaysSessions)
            statistic.sessions.append(m_result.sessions.at(i));
        return statistic;
    }

    std::optional<PastDaysStatistic> pastDays(int dayCount) const
    {
        const qint64 firstDay = m_today - (dayCount - 1);
        PastDaysStatistic statistic;
        CervicalPeriodTotals window;
        for (qint64 day = firstDay; day <= m_today; ++day) {
            if (const DayTotals *totals = dayTotals(day)) {
                window.add(totals->totals);
                statistic.dailyStats.append(dailyStatistic(*totals));
                statistic.dailyQualityScores.append(
                    {totals->start, totals->sessionScoreSum / double(totals->totals.sessionCount)});
            } else {
                statistic.dailyQualityScores.append({m_localDays.startOfDay(day), 0});
            }
        }
        if (window.sessionCount == 0)
            return std::nullopt;
        statistic.startDate = statistic.dailyQualityScores.constFirst().date;
        statistic.endDate = statistic.dailyQualityScores.constLast().date;
        setTotals(statistic, window);
        return statistic;
    }

    // The days are newest first, so each week's and month's days follow one another.
    void groupByWeekAndMonth()
    {
        qint64 lastWeek = 0;
        qint64 lastMonth = 0;
        for (const DayTotals &day : m_days) {
            addToPeriod(m_result.weeklyStats, &CervicalWeeklyStatistic::weekStart,
                        day.day - floorMod7(weekdayOf(day.day) - m_firstWeekday), lastWeek, day);
            addToPeriod(m_result.monthlyStats, &CervicalMonthlyStatistic::monthStart,
                        day.day - (dateOfDay(day.day).day() - 1), lastMonth, day);
        }
    }

    // Adds the day to the last period when that is the period beginning on `firstDay`, else to a new one.
    template<typename Period>
    void addToPeriod(QList<Period> &periods, QDateTime Period::*start, qint64 firstDay, qint64 &lastFirstDay,
                     const DayTotals &day) const
    {
        if (periods.isEmpty() || firstDay != lastFirstDay) {
            Period period;
            period.*start = m_localDays.startOfDay(firstDay);
            periods.append(period);
            lastFirstDay = firstDay;
        }
        periods.last().add(day.totals);
    }

    QList<MonthlyHeatmapData> monthlyHeatmap() const
    {
        const QDate today = dateOfDay(m_today);
        const qint64 firstDay = m_today - (today.day() - 1);
        QList<MonthlyHeatmapData> cells;
        cells.reserve(today.daysInMonth());
        for (qint64 day = firstDay; day < firstDay + today.daysInMonth(); ++day) {
            if (const DayTotals *totals = dayTotals(day))
                cells.append({QUuid::createUuid(), totals->start, totals->heatmapValue, true});
            else
                cells.append({QUuid::createUuid(), m_localDays.startOfDay(day), 0, false});
        }
        return cells;
    }

    CervicalStatisticsResult &m_result;
    const QTimeZone m_zone;
    const qint64 m_now;
    const int m_firstWeekday;
    LocalDays m_localDays;
    const qint64 m_today;
    // Per session, in the order of m_result.sessions.
    std::vector<qint64> m_moments;
    std::vector<char> m_valid;
    // Newest day first once finished.
    std::vector<DayTotals> m_days;
    std::unordered_map<qint64, size_t> m_dayIndex;
    std::optional<size_t> m_lastDayIndex;
    std::vector<qsizetype> m_todaysSessions;
};

} // namespace

CervicalStatisticsCalendar CervicalStatisticsCalendar::current()
{
    return {QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone(), QLocale::system().firstDayOfWeek()};
}

CervicalStatisticsResult aggregateCervicalStatistics(QList<CervicalSessionDisplayModel> sessions,
                                                     const CervicalStatisticsCalendar &calendar)
{
    CervicalStatisticsResult result;
    result.sessions = std::move(sessions);
    const QTimeZone zone = calendar.timeZone.isValid() ? calendar.timeZone : QTimeZone::utc();
    Aggregation(result, calendar, zone).run();
    result.dailyChartData = dailyChartSeries(result.dailyStats);
    result.weeklyChartData = weeklyChartSeries(result.weeklyStats);
    CervicalStatisticsInsights insights = statisticsInsights(result.dailyStats, zone);
    result.bestDayInsight = std::move(insights.bestDayInsight);
    result.averageQualityInsight = std::move(insights.averageQualityInsight);
    result.totalDurationInsight = std::move(insights.totalDurationInsight);
    return result;
}

QList<CervicalSessionDisplayModel> displayModels(QList<CervicalSessionSummary> summaries)
{
    QList<CervicalSessionDisplayModel> sessions;
    sessions.reserve(summaries.size());
    for (CervicalSessionSummary &summary : summaries)
        sessions.append(CervicalSessionDisplayModel{std::move(summary)});
    return sessions;
}
