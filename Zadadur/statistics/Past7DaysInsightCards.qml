import QtQuick
import QtQuick.Layouts
import Zadadur

InsightCardGrid {
    required property pastDaysStatistic statistic

    titleKey: "过去7天概览"
    totalDuration: statistic.totalDuration
    goodPosturePercentage: statistic.goodPosturePercentage
    badPosturePercentage: statistic.badPosturePercentage
    sessionCount: statistic.sessionCount
    Layout.minimumHeight: 210
}
