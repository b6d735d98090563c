import QtQuick
import Zadadur

// The past 30 days' scores, one point per day, marked every 5 days.
QualityTrendChart {
    required property pastDaysStatistic statistic

    titleKey: "月趋势对比"
    lineWidth: 2.5
    symbolSize: 60
    geometryFor: (width, height) => StatisticsCharts.monthlyTrend(statistic, width, height)
}
