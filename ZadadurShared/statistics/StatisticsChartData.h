#pragma once
// The chart series and the month heatmap of one statistics load: one point per day and per week with
// sessions, and one cell per day of the current month. Every record gets a new random id each time it
// is built, so identities do not survive a reload. Seconds and scores (0 to 100); dates are moments (UTC).
// Plain values; any thread.
#include "statistics/CervicalStatisticsRecords.h"

#include <QList>
#include <QUuid>

// The three looking-down postures by severity: slight is down by less than ten percent, moderate is
// down slightly, emergency is the emergency posture.
struct DailyChartData {
    QUuid id;
    QDateTime date;
    double totalDuration = 0;
    double qualityScore = 0;
    double lookingUpTime = 0;
    double lookingStraightTime = 0;
    double lookingDownSlightTime = 0;
    double lookingDownModerateTime = 0;
    double lookingDownEmergencyTime = 0;

    bool operator==(const DailyChartData &other) const = default;
};

struct WeeklyChartData {
    QUuid id;
    QDateTime weekStart;
    // Up plus straight.
    double goodPostureDuration = 0;
    // Down slightly plus emergency; down by less than ten percent is in neither.
    double badPostureDuration = 0;
    double qualityScore = 0;

    bool operator==(const WeeklyChartData &other) const = default;
};

struct MonthlyHeatmapData {
    QUuid id;
    // Start of the day.
    QDateTime date;
    double qualityScore = 0;
    bool hasSessions = false;

    bool operator==(const MonthlyHeatmapData &other) const = default;
};

// One point per day, in the order given (the loads pass newest first); the score is the day's
// periodQualityScore.
QList<DailyChartData> dailyChartSeries(const QList<CervicalDailyStatistic> &dailyStats);
// One point per week, in the order given.
QList<WeeklyChartData> weeklyChartSeries(const QList<CervicalWeeklyStatistic> &weeklyStats);
