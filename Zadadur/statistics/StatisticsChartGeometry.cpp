#include "statistics/StatisticsChartGeometry.h"

#include "localization/DateTemplateFormat.h"
#include "localization/Localized.h"
#include "statistics/StatisticsFormatting.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double plotY(double score, double height)
{
    const double clamped = std::isnan(score) ? 0 : std::clamp(score, 0.0, 100.0);
    return height - clamped / 100 * height;
}

// x of a value on the domain first…last; a single value sits in the middle.
double plotX(double value, double first, double last, double width)
{
    return last > first ? (value - first) / (last - first) * width : width / 2;
}

QList<ChartAxisMark> verticalMarks(double height)
{
    QList<ChartAxisMark> marks;
    for (int value = 0; value <= 100; value += 25)
        marks.append({plotY(value, height), QString::number(value)});
    return marks;
}

// Points at (x, score) on the domain first…last of x, with the curve and the vertical marks.
TrendChartGeometry trendGeometry(const QList<std::pair<double, double>> &values, double first, double last,
                                 const QSizeF &plot)
{
    TrendChartGeometry geometry;
    QList<QPointF> positions;
    for (const auto &[x, score] : values) {
        const QPointF position(plotX(x, first, last, plot.width()), plotY(score, plot.height()));
        positions.append(position);
        geometry.points.append({position, score, qualityScoreColor(score)});
    }
    geometry.segments = monotoneCubicSegments(positions);
    for (qsizetype i = 0; i < geometry.segments.size(); ++i)
        geometry.segments[i].color = geometry.points[i].color;
    geometry.verticalMarks = verticalMarks(plot.height());
    return geometry;
}

QDate localDate(const QDateTime &moment, const QTimeZone &timeZone)
{
    return moment.toTimeZone(timeZone.isValid() ? timeZone : QTimeZone::utc()).date();
}

// The daily and monthly charts: x counts calendar days from the first pair; marks every `stride` days.
template<typename Label>
TrendChartGeometry dayTrendGeometry(const QList<DailyQualityScore> &dailyScores, const QSizeF &plot,
                                    const QTimeZone &timeZone, int stride, Label label)
{
    if (dailyScores.isEmpty())
        return {{}, {}, {}, verticalMarks(plot.height())};
    const QDate firstDay = localDate(dailyScores.first().date, timeZone);
    QList<std::pair<double, double>> values;
    double last = 0;
    for (const DailyQualityScore &pair : dailyScores) {
        const double day = double(firstDay.daysTo(localDate(pair.date, timeZone)));
        values.append({day, pair.score});
        last = std::max(last, day);
    }
    TrendChartGeometry geometry = trendGeometry(values, 0, last, plot);
    for (int day = 0; day <= last; day += stride) {
        const QDate date = firstDay.addDays(day);
        geometry.horizontalMarks.append(
            {plotX(day, 0, last, plot.width()), label(date.startOfDay(timeZone.isValid() ? timeZone : QTimeZone::utc()), date)});
    }
    return geometry;
}

} // namespace

QList<TrendChartSegment> monotoneCubicSegments(const QList<QPointF> &points)
{
    const qsizetype n = points.size();
    QList<TrendChartSegment> segments;
    if (n < 2)
        return segments;
    QList<double> secants(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const double dx = points[k + 1].x() - points[k].x();
        secants[k] = dx > 0 ? (points[k + 1].y() - points[k].y()) / dx : 0;
    }
    // Tangents by the weighted harmonic mean of the neighbouring secants (Fritsch and Butland): zero at
    // every extremum and never more than three times the smaller secant, which keeps each piece monotone.
    QList<double> tangents(n);
    tangents[0] = secants[0];
    tangents[n - 1] = secants[n - 2];
    for (qsizetype k = 1; k + 1 < n; ++k) {
        const double before = secants[k - 1];
        const double after = secants[k];
        if (before * after <= 0) {
            tangents[k] = 0;
            continue;
        }
        const double h0 = points[k].x() - points[k - 1].x();
        const double h1 = points[k + 1].x() - points[k].x();
        tangents[k] = 3 * (h0 + h1) / ((2 * h1 + h0) / before + (h1 + 2 * h0) / after);
    }
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const QPointF &a = points[k];
        const QPointF &b = points[k + 1];
        const double third = (b.x() - a.x()) / 3;
        segments.append({a, {a.x() + third, a.y() + tangents[k] * third},
                         {b.x() - third, b.y() - tangents[k + 1] * third}, b, {}});
    }
    return segments;
}

TrendChartGeometry dailyTrendGeometry(const QList<DailyQualityScore> &dailyScores, const QSizeF &plot,
                                      const QTimeZone &timeZone)
{
    return dayTrendGeometry(dailyScores, plot, timeZone, 1, [&timeZone](const QDateTime &moment, const QDate &) {
        return localizedDateFromTemplate(moment, DateTemplate::monthDay, timeZone);
    });
}

TrendChartGeometry monthlyTrendGeometry(const QList<DailyQualityScore> &dailyScores, const QSizeF &plot,
                                        const QTimeZone &timeZone)
{
    return dayTrendGeometry(dailyScores, plot, timeZone, 5,
                            [](const QDateTime &, const QDate &date) { return QString::number(date.day()); });
}

TrendChartGeometry sessionTrendGeometry(const QList<double> &scores, const QSizeF &plot)
{
    QList<std::pair<double, double>> values;
    for (qsizetype i = 0; i < scores.size(); ++i)
        values.append({double(i + 1), scores[i]});
    const double last = std::max<double>(1, scores.size());
    TrendChartGeometry geometry = trendGeometry(values, 1, last, plot);
    if (scores.isEmpty())
        return geometry;
    int stride = 1;
    for (int candidate : {1, 2, 5, 10, 20, 50, 100}) {
        stride = candidate;
        if ((scores.size() - 1) / candidate + 1 <= 10)
            break;
    }
    for (qsizetype value = 1; value <= scores.size(); value += stride)
        geometry.horizontalMarks.append({plotX(value, 1, last, plot.width()), localizedFormat(u"第%d次"_s, value)});
    return geometry;
}

namespace {

// A point at `radius` and `angle` (degrees clockwise from the top).
QPointF polar(const QPointF &centre, double radius, double angle)
{
    const double radians = qDegreesToRadians(angle);
    return {centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians)};
}

QString svgPoint(const QPointF &point)
{
    return u"%1 %2"_s.arg(point.x(), 0, 'f', 3).arg(point.y(), 0, 'f', 3);
}

QString fullRingPath(const QPointF &centre, double outer, double inner)
{
    // The inner circle runs the other way round, so the nonzero fill leaves the hole empty.
    const auto circle = [&centre](double radius, int sweepFlag) {
        return u"M %1 A %2 %2 0 1 %3 %4 A %2 %2 0 1 %3 %1 Z "_s.arg(svgPoint(polar(centre, radius, 0)))
            .arg(radius, 0, 'f', 3)
            .arg(sweepFlag)
            .arg(svgPoint(polar(centre, radius, 180)));
    };
    return (circle(outer, 1) + circle(inner, 0)).trimmed();
}

// A sector from `start` to `end` degrees, its radial edges moved in by `inset` (half the gap to each
// neighbour) and its four corners rounded.
QString sectorPath(const QPointF &centre, double outer, double inner, double start, double end, double inset)
{
    const auto edgeStart = [&](double radius) { return start + qRadiansToDegrees(inset / radius); };
    const auto edgeEnd = [&](double radius) { return end - qRadiansToDegrees(inset / radius); };
    const double outerSpan = qDegreesToRadians(edgeEnd(outer) - edgeStart(outer)) * outer;
    const double innerSpan = qDegreesToRadians(edgeEnd(inner) - edgeStart(inner)) * inner;
    if (outerSpan <= 0 || innerSpan <= 0)
        return {};
    const double corner = std::max(0.0, std::min({RingGeometry::cornerRadius, (outer - inner) / 2, outerSpan / 2,
                                                  innerSpan / 2}));
    const double outerCorner = qRadiansToDegrees(corner / outer);
    const double innerCorner = qRadiansToDegrees(corner / inner);
    const auto at = [&centre](double radius, double angle) { return svgPoint(polar(centre, radius, angle)); };
    const int outerLarge = edgeEnd(outer) - edgeStart(outer) - 2 * outerCorner > 180 ? 1 : 0;
    const int innerLarge = edgeEnd(inner) - edgeStart(inner) - 2 * innerCorner > 180 ? 1 : 0;
    return u"M %1 L %2 Q %3 %4 A %5 %5 0 %6 1 %7 Q %8 %9 L %10 Q %11 %12 A %13 %13 0 %14 0 %15 Q %16 %1 Z"_s
        .arg(at(inner + corner, edgeStart(inner + corner)), at(outer - corner, edgeStart(outer - corner)),
             at(outer, edgeStart(outer)), at(outer, edgeStart(outer) + outerCorner))
        .arg(outer, 0, 'f', 3)
        .arg(outerLarge)
        .arg(at(outer, edgeEnd(outer) - outerCorner), at(outer, edgeEnd(outer)),
             at(outer - corner, edgeEnd(outer - corner)), at(inner + corner, edgeEnd(inner + corner)),
             at(inner, edgeEnd(inner)), at(inner, edgeEnd(inner) - innerCorner))
        .arg(inner, 0, 'f', 3)
        .arg(innerLarge)
        .arg(at(inner, edgeStart(inner) + innerCorner), at(inner, edgeStart(inner)));
}

} // namespace

RingGeometry postureRingGeometry(const QList<PostureDistributionData> &data, double side,
                                 std::optional<PostureType> selected)
{
    RingGeometry ring;
    ring.centre = QPointF(side / 2, side / 2);
    ring.outerRadius = std::max(0.0, side / 2);
    ring.innerRadius = ring.outerRadius * RingGeometry::innerRadiusRatio;
    double total = 0;
    for (const PostureDistributionData &element : data)
        total += std::max(0.0, element.duration);
    double angle = 0;
    for (const PostureDistributionData &element : data) {
        const double sweep = total > 0 ? std::max(0.0, element.duration) / total * 360 : 0;
        RingSector sector{element.type, angle, sweep, {}, element.type.color(),
                          !selected || *selected == element.type ? 1.0 : 0.3};
        if (ring.innerRadius > 0 && sweep >= 360)
            sector.path = fullRingPath(ring.centre, ring.outerRadius, ring.innerRadius);
        else if (ring.innerRadius > 0 && sweep > 0)
            sector.path = sectorPath(ring.centre, ring.outerRadius, ring.innerRadius, angle, angle + sweep,
                                     RingGeometry::angularInset / 2);
        ring.sectors.append(sector);
        angle += sweep;
    }
    return ring;
}

std::optional<PostureType> postureAt(const RingGeometry &ring, const QPointF &point)
{
    const QPointF offset = point - ring.centre;
    const double distance = std::hypot(offset.x(), offset.y());
    if (distance < ring.innerRadius || distance > ring.outerRadius)
        return std::nullopt;
    double angle = qRadiansToDegrees(std::atan2(offset.x(), -offset.y()));
    if (angle < 0)
        angle += 360;
    for (const RingSector &sector : ring.sectors) {
        if (sector.sweepAngle > 0 && angle >= sector.startAngle && angle < sector.startAngle + sector.sweepAngle)
            return sector.type;
    }
    return std::nullopt;
}

QList<PostureDistributionData> sessionPostureDistribution(const CervicalSessionSummary &summary)
{
    QList<PostureDistributionData> data;
    for (PostureType type : PostureType::allCases()) {
        const double duration = type.time(summary);
        const double percentage = type.percentage(summary);
        if (duration > 0 || percentage > 0)
            data.append({QUuid::createUuid(), type, duration, percentage});
    }
    return data;
}

GaugeGeometry qualityGaugeGeometry(double score)
{
    const double share = std::isnan(score) ? 0 : std::clamp(score, 0.0, 100.0) / 100;
    return {share * 360, plainFormat(u"%.0f"_s, score), qualityScoreColor(score), qualityRatingText(score)};
}
