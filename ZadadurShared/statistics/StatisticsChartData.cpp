#include "statistics/StatisticsChartData.h"

#include "statistics/PostureQualityScore.h"

QList<DailyChartData> dailyChartSeries(const QList<CervicalDailyStatistic> &dailyStats)
{
    QList<DailyChartData> series;
    series.reserve(dailyStats.size());
    for (const CervicalDailyStatistic &day : dailyStats) {
        series.append({QUuid::createUuid(), day.date, day.totalDuration, periodQualityScore(day), day.lookingUpTime,
                       day.lookingStraightTime, day.lookingDownLessTenPercentTime, day.lookingDownSlightlyTime,
                       day.cervicalSpineEmergencyTime});
    }
    return series;
}

QList<WeeklyChartData> weeklyChartSeries(const QList<CervicalWeeklyStatistic> &weeklyStats)
{
    QList<WeeklyChartData> series;
    series.reserve(weeklyStats.size());
    for (const CervicalWeeklyStatistic &week : weeklyStats) {
        series.append({QUuid::createUuid(), week.weekStart, week.lookingUpTime + week.lookingStraightTime,
                       week.lookingDownSlightlyTime + week.cervicalSpineEmergencyTime, periodQualityScore(week)});
    }
    return series;
}
