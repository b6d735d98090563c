#pragma once
// The posture rows and figures the summaries and the session detail show: five rows in PostureType
// order, the detail's three summary cards, the past-days date range and the cards' minute figure.
// Titles are lookup keys; durations are finished texts. Pure; main thread (texts read the stored
// language).
#include "statistics/CervicalStatisticsRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

struct PostureSummaryRowData {
    QString title;
    QString duration;
    // 0 to 100.
    double percentage = 0;
    // A role name of AppPalette.
    QString color;

    bool operator==(const PostureSummaryRowData &other) const = default;
};

// A period's rows: its summed times as "%d分 %02d秒", each as a share of totalDuration (0 when that is not
// above 0), so time without a detected head counts in no row.
QList<PostureSummaryRowData> periodPostureRows(const CervicalPeriodTotals &sums, double totalDuration);
// Today's sums over its sessions; a past-days window's over its days.
QList<PostureSummaryRowData> periodPostureRows(const TodayStatistic &statistic);
QList<PostureSummaryRowData> periodPostureRows(const PastDaysStatistic &statistic);
// One session's rows: its times as "%d分%02d秒" with its stored percentages, zero rows included.
QList<PostureSummaryRowData> sessionPostureRows(const CervicalSessionSummary &summary);
// The detail's cards: good posture (up and straight, green), slightly down (orange) and poor posture
// (moderate and severe together, red; titled apart from the severe row so the two never disagree),
// durations as "%d分%02d秒".
QList<PostureSummaryRowData> sessionSummaryCards(const CervicalSessionSummary &summary);

// "M/d - M/d" of the window's first day and today, in `timeZone`.
QString pastDaysRangeText(const PastDaysStatistic &statistic,
                          const QTimeZone &timeZone = QTimeZone::systemTimeZone());
// Whole minutes of a total duration, truncated; 0 for a total that is not a finite number of seconds.
qint64 wholeMinutes(double seconds);
