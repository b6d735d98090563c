import QtQuick
import QtQuick.Layouts
import Zadadur

InsightCardGrid {
    required property todayStatistic statistic

    titleKey: "当日概览"
    totalDuration: statistic.totalDuration
    goodPosturePercentage: statistic.goodPosturePercentage
    badPosturePercentage: statistic.badPosturePercentage
    sessionCount: statistic.sessionCount
    Layout.minimumHeight: 210
}
