#pragma once
// The figures of the statistics screen, as one load of the stored sessions computes them: the sessions
// as the lists show them, today's figures, the past 7 and past 30 days with one quality score per day,
// and the per-day, per-week and per-month totals. Durations are seconds, percentages and scores run from
// 0 to 100, counts are whole numbers, dates are moments (QDateTime in UTC: the first moment of a local
// day, week or month of the calendar the load used). Plain values, safe to copy between threads; QML
// reads the ones the screens show as value types (cervicalSessionDisplayModel, todayStatistic,
// pastDaysStatistic, dailyQualityScore, cervicalDailyStatistic).
#include "statistics/CervicalSessionSummary.h"

#include <QDateTime>
#include <QList>
#include <QObject>

// One stored session as the lists show it.
struct CervicalSessionDisplayModel {
    Q_GADGET
    Q_PROPERTY(CervicalSessionSummary summary MEMBER summary)
    // sessionQualityScore of the summary.
    Q_PROPERTY(double qualityScore READ qualityScore)

public:
    CervicalSessionSummary summary;

    double qualityScore() const;
    bool operator==(const CervicalSessionDisplayModel &other) const = default;
};

// Today: sessions whose start lies in the current local day.
struct TodayStatistic {
    Q_GADGET
    Q_PROPERTY(double totalDuration MEMBER totalDuration)
    Q_PROPERTY(double goodPosturePercentage MEMBER goodPosturePercentage)
    Q_PROPERTY(double badPosturePercentage MEMBER badPosturePercentage)
    Q_PROPERTY(qint64 sessionCount MEMBER sessionCount)
    Q_PROPERTY(QList<CervicalSessionDisplayModel> sessions MEMBER sessions)

public:
    // Sum of the sessions' durations.
    double totalDuration = 0;
    // Up and straight, in percent of totalDuration.
    double goodPosturePercentage = 0;
    // Down slightly and emergency, in percent of totalDuration; down by less than ten percent is neither.
    double badPosturePercentage = 0;
    qint64 sessionCount = 0;
    // Oldest first.
    QList<CervicalSessionDisplayModel> sessions;

    bool operator==(const TodayStatistic &other) const = default;
};

// One day of a past-days window with its score: the mean of its sessions' scores, 0 without sessions.
struct DailyQualityScore {
    Q_GADGET
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(double score MEMBER score)

public:
    QDateTime date;
    double score = 0;

    bool operator==(const DailyQualityScore &other) const = default;
};

// The sums of one period's sessions. Its quality score is periodQualityScore().
struct CervicalPeriodTotals {
    Q_GADGET
    Q_PROPERTY(double totalDuration MEMBER totalDuration)
    Q_PROPERTY(double lookingUpTime MEMBER lookingUpTime)
    Q_PROPERTY(double lookingStraightTime MEMBER lookingStraightTime)
    Q_PROPERTY(double lookingDownLessTenPercentTime MEMBER lookingDownLessTenPercentTime)
    Q_PROPERTY(double lookingDownSlightlyTime MEMBER lookingDownSlightlyTime)
    Q_PROPERTY(double cervicalSpineEmergencyTime MEMBER cervicalSpineEmergencyTime)
    Q_PROPERTY(qint64 sessionCount MEMBER sessionCount)

public:
    double totalDuration = 0;
    double lookingUpTime = 0;
    double lookingStraightTime = 0;
    double lookingDownLessTenPercentTime = 0;
    double lookingDownSlightlyTime = 0;
    double cervicalSpineEmergencyTime = 0;
    qint64 sessionCount = 0;

    void add(const CervicalSessionSummary &session);
    void add(const CervicalPeriodTotals &other);
    bool operator==(const CervicalPeriodTotals &other) const = default;
};

// The three period records; the key date is also the record's identity.
struct CervicalDailyStatistic : CervicalPeriodTotals {
    Q_GADGET
    Q_PROPERTY(QDateTime date MEMBER date)

public:
    // Start of the day.
    QDateTime date;

    const QDateTime &id() const { return date; }
    bool operator==(const CervicalDailyStatistic &other) const = default;
};

struct CervicalWeeklyStatistic : CervicalPeriodTotals {
    // Start of the week's first day (the calendar's first weekday).
    QDateTime weekStart;

    const QDateTime &id() const { return weekStart; }
    bool operator==(const CervicalWeeklyStatistic &other) const = default;
};

struct CervicalMonthlyStatistic : CervicalPeriodTotals {
    // Start of the month's first day.
    QDateTime monthStart;

    const QDateTime &id() const { return monthStart; }
    bool operator==(const CervicalMonthlyStatistic &other) const = default;
};

// The past 7 or past 30 days up to and including today; sessions dated in the future are not in it.
struct PastDaysStatistic {
    Q_GADGET
    Q_PROPERTY(QDateTime startDate MEMBER startDate)
    Q_PROPERTY(QDateTime endDate MEMBER endDate)
    Q_PROPERTY(double totalDuration MEMBER totalDuration)
    Q_PROPERTY(double goodPosturePercentage MEMBER goodPosturePercentage)
    Q_PROPERTY(double badPosturePercentage MEMBER badPosturePercentage)
    Q_PROPERTY(qint64 sessionCount MEMBER sessionCount)
    Q_PROPERTY(QList<DailyQualityScore> dailyQualityScores MEMBER dailyQualityScores)
    Q_PROPERTY(QList<CervicalDailyStatistic> dailyStats MEMBER dailyStats)

public:
    // Start of the window's first day (six, respectively twenty-nine, days before today).
    QDateTime startDate;
    // Start of today, not the current time.
    QDateTime endDate;
    double totalDuration = 0;
    double goodPosturePercentage = 0;
    double badPosturePercentage = 0;
    qint64 sessionCount = 0;
    // One per day of the window, oldest first (7 or 30).
    QList<DailyQualityScore> dailyQualityScores;
    // One per day of the window that has sessions, oldest first.
    QList<CervicalDailyStatistic> dailyStats;

    bool operator==(const PastDaysStatistic &other) const = default;
};

using Past7DaysStatistic = PastDaysStatistic;
using Past30DaysStatistic = PastDaysStatistic;
