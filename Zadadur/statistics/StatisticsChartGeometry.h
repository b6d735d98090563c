#pragma once
// The geometry of the statistics charts, in the item coordinates of a plot area (origin top left, y
// down): the trend charts' points, curve and axis marks, the posture ring's sectors and hit test, and
// the quality gauge's arc. The QML views only draw what these give, so the tests check the charts
// here. Colours are role names of AppPalette; texts are finished (looked up, formatted in the stored
// language). Pure; main thread, since texts read the stored language.
#include "statistics/CervicalStatisticsRecords.h"
#include "statistics/PostureType.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTimeZone>

#include <optional>

// One plotted value: where it is drawn, its score and the score's colour.
struct TrendChartPoint {
    QPointF position;
    double score = 0;
    QString color;
};

// A cubic Bézier piece of the curve between two neighbouring points, in the colour of the point it
// starts from.
struct TrendChartSegment {
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;
    QString color;
};

// A mark of an axis: its position along the axis (x for the horizontal one, y for the vertical one)
// and its label.
struct ChartAxisMark {
    double position = 0;
    QString label;
};

struct TrendChartGeometry {
    QList<TrendChartPoint> points;
    QList<TrendChartSegment> segments;
    QList<ChartAxisMark> horizontalMarks;
    // Always 0, 25, 50, 75 and 100, from the bottom up.
    QList<ChartAxisMark> verticalMarks;
};

// A monotone cubic curve through the points (ordered by x; equal x gives a straight piece): each piece
// stays between the heights of its two ends, so a curve of scores never leaves 0…100.
QList<TrendChartSegment> monotoneCubicSegments(const QList<QPointF> &points);

// One point per day, x by calendar day in `timeZone` (a single day in the middle), y by score on 0…100.
// Marks: every day, labelled by the template "MMMd".
TrendChartGeometry dailyTrendGeometry(const QList<DailyQualityScore> &dailyScores, const QSizeF &plot,
                                      const QTimeZone &timeZone = QTimeZone::systemTimeZone());
// As the daily chart, with marks every 5 days from the first, labelled by the day of the month.
TrendChartGeometry monthlyTrendGeometry(const QList<DailyQualityScore> &dailyScores, const QSizeF &plot,
                                        const QTimeZone &timeZone = QTimeZone::systemTimeZone());
// The n-th score (from 1) at x = n; marks at 1 and then every 1, 2, 5 or 10 sessions (at most ten
// marks), labelled "第%d次".
TrendChartGeometry sessionTrendGeometry(const QList<double> &scores, const QSizeF &plot);

// One sector of the posture ring. Angles in degrees, clockwise from the top.
struct RingSector {
    PostureType type;
    double startAngle = 0;
    double sweepAngle = 0;
    // An SVG path of the sector (its outline with the inset and rounded corners; two circles for a full
    // ring); empty when the sector is too thin to draw.
    QString path;
    QString color;
    double opacity = 1;
};

struct RingGeometry {
    static constexpr double innerRadiusRatio = 0.5;
    static constexpr double angularInset = 1.5;
    static constexpr double cornerRadius = 5;

    QPointF centre;
    double outerRadius = 0;
    double innerRadius = 0;
    QList<RingSector> sectors;
};

// The sectors of `data`, in its order, sized by duration, in a ring filling a square of `side` at the
// origin. Opacity 1 without a selection or for the selected posture, else 0.3 (so all 0.3 when the
// selected posture is not in the data).
RingGeometry postureRingGeometry(const QList<PostureDistributionData> &data, double side,
                                 std::optional<PostureType> selected);
// The posture of the sector under `point`: between the two radii and within the sector's angles.
std::optional<PostureType> postureAt(const RingGeometry &ring, const QPointF &point);

// A session's sectors: one per posture class with a duration or a percentage above 0, in PostureType
// order.
QList<PostureDistributionData> sessionPostureDistribution(const CervicalSessionSummary &summary);

struct GaugeGeometry {
    // Degrees clockwise from the top: the score's share of the circle, within 0…360.
    double sweepAngle = 0;
    // "%.0f" of the score.
    QString scoreText;
    // Colour and rating of the unrounded score.
    QString color;
    QString rating;
};

GaugeGeometry qualityGaugeGeometry(double score);
