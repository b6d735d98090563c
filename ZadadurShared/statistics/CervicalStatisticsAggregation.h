#pragma once
// The aggregation of stored sessions into every figure of the statistics: a pure function of the
// sessions and a calendar (the current moment, the time zone and the first day of the week).
//
// Days go by a session's start in the calendar's zone and begin at QDate::startOfDay(zone), which copes
// with a midnight that does not exist; weeks begin on the first weekday, months on their first day. A
// session dated in the future belongs to its own day, week and month but to no past-days window nor to
// today. A session whose start is not a valid moment stays in the session list (last) and in no figure.
//
// Pure; any thread. Cost: one pass over the sessions (each session's local day is found from the zone's
// offsets over the data's range), calendar work only per distinct day; sessions out of order are sorted
// first.
#include "statistics/CervicalStatisticsRecords.h"
#include "statistics/InsightCardData.h"
#include "statistics/StatisticsChartData.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

struct CervicalStatisticsCalendar {
    QDateTime now;
    // An invalid zone counts as UTC.
    QTimeZone timeZone;
    Qt::DayOfWeek firstWeekday = Qt::Monday;

    // The current moment, the system's time zone and the system locale's first day of the week.
    static CervicalStatisticsCalendar current();
};

// Everything one load computes; fields are empty or absent when there is nothing to show.
struct CervicalStatisticsResult {
    // Newest first (stable for equal starts).
    QList<CervicalSessionDisplayModel> sessions;
    std::optional<TodayStatistic> todayStatistic;
    std::optional<Past7DaysStatistic> past7DaysStatistic;
    std::optional<Past30DaysStatistic> past30DaysStatistic;
    // Newest first, over all sessions.
    QList<CervicalDailyStatistic> dailyStats;
    QList<CervicalWeeklyStatistic> weeklyStats;
    QList<CervicalMonthlyStatistic> monthlyStats;
    QList<DailyChartData> dailyChartData;
    QList<WeeklyChartData> weeklyChartData;
    // One cell per day of the current month, whatever month the sessions belong to.
    QList<MonthlyHeatmapData> monthlyHeatmapData;
    std::optional<InsightCardData> bestDayInsight;
    std::optional<InsightCardData> averageQualityInsight;
    std::optional<InsightCardData> totalDurationInsight;
    // Why the stored sessions could not be read (the error's description); the figures are then those of
    // an empty store.
    std::optional<QString> loadError;
};

// All the sessions take part, in any order; the caller limits how many it reads. Sessions that come
// newest first (as the repository gives them) are read once and become the result's list as they are.
CervicalStatisticsResult aggregateCervicalStatistics(QList<CervicalSessionDisplayModel> sessions,
                                                     const CervicalStatisticsCalendar &calendar);

// One display model per summary, in the same order.
QList<CervicalSessionDisplayModel> displayModels(QList<CervicalSessionSummary> summaries);
