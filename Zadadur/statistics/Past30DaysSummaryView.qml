import QtQuick
import Zadadur

PeriodSummaryView {
    required property pastDaysStatistic statistic

    titleKey: "每月汇总"
    dateRange: StatisticsCharts.dateRangeText(statistic)
    totalDuration: statistic.totalDuration
    sessionCount: statistic.sessionCount
    rows: {
        L10n.refresh
        return StatisticsCharts.pastDaysSummaryRows(statistic)
    }
}
