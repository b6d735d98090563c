#pragma once
// The statistics charts' geometry and the summaries' rows for QML (StatisticsChartGeometry.h and
// PostureSummaryRows.h): plain maps and lists of maps, in the item coordinates of the plot area the
// view passes. A posture is its PostureType number; -1 is none. Texts are finished except the posture
// row titles, which are lookup keys. Stateless; main thread.
#include "statistics/CervicalStatisticsRecords.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class StatisticsCharts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // { points: [{x, y, score, color}], segments: [{startX, startY, control1X, control1Y, control2X,
    // control2Y, endX, endY, color}], horizontalMarks: [{position, label}], verticalMarks: [...] }.
    Q_INVOKABLE static QVariantMap dailyTrend(const PastDaysStatistic &statistic, double width, double height);
    Q_INVOKABLE static QVariantMap monthlyTrend(const PastDaysStatistic &statistic, double width, double height);
    // Of a list of cervicalSessionDisplayModel, in its order.
    Q_INVOKABLE static QVariantMap sessionTrend(const QVariant &sessions, double width, double height);

    // The session's ring in a square of `side`: { centre, outerRadius, innerRadius, sectors: [{type,
    // label, color, opacity, startAngle, sweepAngle, path, duration, percentage}] }.
    Q_INVOKABLE static QVariantMap postureRing(const CervicalSessionSummary &summary, double side, int selected);
    Q_INVOKABLE static int postureAt(const CervicalSessionSummary &summary, double side, double x, double y);
    // { sweepAngle, scoreText, color, rating }.
    Q_INVOKABLE static QVariantMap qualityGauge(double score);

    // [{title, duration, percentage, color}].
    Q_INVOKABLE static QVariantList todaySummaryRows(const TodayStatistic &statistic);
    Q_INVOKABLE static QVariantList pastDaysSummaryRows(const PastDaysStatistic &statistic);
    Q_INVOKABLE static QVariantList sessionPostureRows(const CervicalSessionSummary &summary);
    Q_INVOKABLE static QVariantList sessionSummaryCards(const CervicalSessionSummary &summary);
    // "12/9 - 12/15".
    Q_INVOKABLE static QString dateRangeText(const PastDaysStatistic &statistic);
    // "%d分钟" of the whole minutes of a total duration (0 for a total that is not finite).
    Q_INVOKABLE static QString minutesText(double seconds);
    // The session's quality score.
    Q_INVOKABLE static double sessionQualityScore(const CervicalSessionSummary &summary);
};
