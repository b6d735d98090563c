#include "statistics/PostureSummaryRows.h"

#include "statistics/PostureType.h"
#include "statistics/StatisticsFormatting.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

CervicalSessionSummary asSummary(const CervicalPeriodTotals &sums)
{
    CervicalSessionSummary summary;
    summary.lookingUpTime = sums.lookingUpTime;
    summary.lookingStraightTime = sums.lookingStraightTime;
    summary.lookingDownLessTenPercentTime = sums.lookingDownLessTenPercentTime;
    summary.lookingDownSlightlyTime = sums.lookingDownSlightlyTime;
    summary.cervicalSpineEmergencyTime = sums.cervicalSpineEmergencyTime;
    return summary;
}

} // namespace

QList<PostureSummaryRowData> periodPostureRows(const CervicalPeriodTotals &sums, double totalDuration)
{
    const CervicalSessionSummary summary = asSummary(sums);
    QList<PostureSummaryRowData> rows;
    for (PostureType type : PostureType::allCases()) {
        const double time = type.time(summary);
        rows.append({type.rawValue(), formatSummaryDuration(time), totalDuration > 0 ? time / totalDuration * 100 : 0,
                     type.color()});
    }
    return rows;
}

QList<PostureSummaryRowData> periodPostureRows(const TodayStatistic &statistic)
{
    CervicalPeriodTotals sums;
    for (const CervicalSessionDisplayModel &session : statistic.sessions)
        sums.add(session.summary);
    return periodPostureRows(sums, statistic.totalDuration);
}

QList<PostureSummaryRowData> periodPostureRows(const PastDaysStatistic &statistic)
{
    CervicalPeriodTotals sums;
    for (const CervicalDailyStatistic &day : statistic.dailyStats)
        sums.add(day);
    return periodPostureRows(sums, statistic.totalDuration);
}

QList<PostureSummaryRowData> sessionPostureRows(const CervicalSessionSummary &summary)
{
    QList<PostureSummaryRowData> rows;
    for (PostureType type : PostureType::allCases())
        rows.append({type.rawValue(), formatSessionDuration(type.time(summary)), type.percentage(summary), type.color()});
    return rows;
}

QList<PostureSummaryRowData> sessionSummaryCards(const CervicalSessionSummary &summary)
{
    return {
        {u"良好姿态时间"_s, formatSessionDuration(summary.lookingUpTime + summary.lookingStraightTime),
         summary.lookingUpPercentage + summary.lookingStraightPercentage, u"green"_s},
        {u"轻微低头"_s, formatSessionDuration(summary.lookingDownLessTenPercentTime),
         summary.lookingDownLessTenPercentPercentage, u"orange"_s},
        {u"不良姿态时间"_s, formatSessionDuration(summary.lookingDownSlightlyTime + summary.cervicalSpineEmergencyTime),
         summary.lookingDownSlightlyPercentage + summary.cervicalSpineEmergencyPercentage, u"red"_s},
    };
}

QString pastDaysRangeText(const PastDaysStatistic &statistic, const QTimeZone &timeZone)
{
    const QTimeZone zone = timeZone.isValid() ? timeZone : QTimeZone::utc();
    const QLocale locale;
    const auto day = [&](const QDateTime &moment) { return locale.toString(moment.toTimeZone(zone).date(), u"M/d"_s); };
    return day(statistic.startDate) + u" - "_s + day(statistic.endDate);
}

qint64 wholeMinutes(double seconds)
{
    return wholeSeconds(seconds) / 60;
}
