import QtQuick
import Zadadur

// The past 7 days' scores, one point per day.
QualityTrendChart {
    required property pastDaysStatistic statistic

    titleKey: "周趋势对比"
    geometryFor: (width, height) => StatisticsCharts.dailyTrend(statistic, width, height)
}
