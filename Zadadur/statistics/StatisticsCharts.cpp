#include "statistics/StatisticsCharts.h"

#include "localization/Localized.h"
#include "statistics/PostureQualityScore.h"
#include "statistics/PostureSummaryRows.h"
#include "statistics/StatisticsChartGeometry.h"

#include <QSequentialIterable>

using namespace Qt::StringLiterals;

namespace {

QVariantList markList(const QList<ChartAxisMark> &marks)
{
    QVariantList list;
    for (const ChartAxisMark &mark : marks)
        list.append(QVariantMap{{u"position"_s, mark.position}, {u"label"_s, mark.label}});
    return list;
}

QVariantMap trendMap(const TrendChartGeometry &geometry)
{
    QVariantList points;
    for (const TrendChartPoint &point : geometry.points) {
        points.append(QVariantMap{{u"x"_s, point.position.x()},
                                  {u"y"_s, point.position.y()},
                                  {u"score"_s, point.score},
                                  {u"color"_s, point.color}});
    }
    QVariantList segments;
    for (const TrendChartSegment &segment : geometry.segments) {
        segments.append(QVariantMap{{u"startX"_s, segment.start.x()},       {u"startY"_s, segment.start.y()},
                                    {u"control1X"_s, segment.control1.x()}, {u"control1Y"_s, segment.control1.y()},
                                    {u"control2X"_s, segment.control2.x()}, {u"control2Y"_s, segment.control2.y()},
                                    {u"endX"_s, segment.end.x()},           {u"endY"_s, segment.end.y()},
                                    {u"color"_s, segment.color}});
    }
    return {{u"points"_s, points},
            {u"segments"_s, segments},
            {u"horizontalMarks"_s, markList(geometry.horizontalMarks)},
            {u"verticalMarks"_s, markList(geometry.verticalMarks)}};
}

QVariantList rowList(const QList<PostureSummaryRowData> &rows)
{
    QVariantList list;
    for (const PostureSummaryRowData &row : rows) {
        list.append(QVariantMap{{u"title"_s, row.title},
                                {u"duration"_s, row.duration},
                                {u"percentage"_s, row.percentage},
                                {u"color"_s, row.color}});
    }
    return list;
}

std::optional<PostureType> postureFromNumber(int number)
{
    for (PostureType type : PostureType::allCases()) {
        if (int(PostureType::Value(type)) == number)
            return type;
    }
    return std::nullopt;
}

RingGeometry ringOf(const CervicalSessionSummary &summary, double side, int selected)
{
    return postureRingGeometry(sessionPostureDistribution(summary), side, postureFromNumber(selected));
}

} // namespace

QVariantMap StatisticsCharts::dailyTrend(const PastDaysStatistic &statistic, double width, double height)
{
    return trendMap(dailyTrendGeometry(statistic.dailyQualityScores, {width, height}));
}

QVariantMap StatisticsCharts::monthlyTrend(const PastDaysStatistic &statistic, double width, double height)
{
    return trendMap(monthlyTrendGeometry(statistic.dailyQualityScores, {width, height}));
}

QVariantMap StatisticsCharts::sessionTrend(const QVariant &sessions, double width, double height)
{
    QList<double> scores;
    if (sessions.metaType() == QMetaType::fromType<QList<CervicalSessionDisplayModel>>()) {
        for (const CervicalSessionDisplayModel &session : sessions.value<QList<CervicalSessionDisplayModel>>())
            scores.append(session.qualityScore());
    } else if (sessions.canConvert<QSequentialIterable>()) {
        for (const QVariant &session : sessions.value<QSequentialIterable>())
            scores.append(session.value<CervicalSessionDisplayModel>().qualityScore());
    }
    return trendMap(sessionTrendGeometry(scores, {width, height}));
}

QVariantMap StatisticsCharts::postureRing(const CervicalSessionSummary &summary, double side, int selected)
{
    const RingGeometry ring = ringOf(summary, side, selected);
    const QList<PostureDistributionData> data = sessionPostureDistribution(summary);
    QVariantList sectors;
    for (qsizetype i = 0; i < ring.sectors.size(); ++i) {
        const RingSector &sector = ring.sectors[i];
        sectors.append(QVariantMap{{u"type"_s, int(PostureType::Value(sector.type))},
                                   {u"label"_s, sector.type.rawValue()},
                                   {u"color"_s, sector.color},
                                   {u"opacity"_s, sector.opacity},
                                   {u"startAngle"_s, sector.startAngle},
                                   {u"sweepAngle"_s, sector.sweepAngle},
                                   {u"path"_s, sector.path},
                                   {u"duration"_s, data[i].duration},
                                   {u"percentage"_s, data[i].percentage}});
    }
    return {{u"centre"_s, ring.centre},
            {u"outerRadius"_s, ring.outerRadius},
            {u"innerRadius"_s, ring.innerRadius},
            {u"sectors"_s, sectors}};
}

int StatisticsCharts::postureAt(const CervicalSessionSummary &summary, double side, double x, double y)
{
    const std::optional<PostureType> type = ::postureAt(ringOf(summary, side, -1), {x, y});
    return type ? int(PostureType::Value(*type)) : -1;
}

QVariantMap StatisticsCharts::qualityGauge(double score)
{
    const GaugeGeometry gauge = qualityGaugeGeometry(score);
    return {{u"sweepAngle"_s, gauge.sweepAngle},
            {u"scoreText"_s, gauge.scoreText},
            {u"color"_s, gauge.color},
            {u"rating"_s, gauge.rating}};
}

QVariantList StatisticsCharts::todaySummaryRows(const TodayStatistic &statistic)
{
    return rowList(periodPostureRows(statistic));
}

QVariantList StatisticsCharts::pastDaysSummaryRows(const PastDaysStatistic &statistic)
{
    return rowList(periodPostureRows(statistic));
}

QVariantList StatisticsCharts::sessionPostureRows(const CervicalSessionSummary &summary)
{
    return rowList(::sessionPostureRows(summary));
}

QVariantList StatisticsCharts::sessionSummaryCards(const CervicalSessionSummary &summary)
{
    return rowList(::sessionSummaryCards(summary));
}

QString StatisticsCharts::dateRangeText(const PastDaysStatistic &statistic)
{
    return pastDaysRangeText(statistic);
}

QString StatisticsCharts::minutesText(double seconds)
{
    return localizedFormat(u"%d分钟"_s, ::wholeMinutes(seconds));
}

double StatisticsCharts::sessionQualityScore(const CervicalSessionSummary &summary)
{
    return ::sessionQualityScore(summary);
}
