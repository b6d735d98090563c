import QtQuick
import Zadadur

PeriodSummaryView {
    required property todayStatistic statistic

    titleKey: "当日汇总"
    totalDuration: statistic.totalDuration
    sessionCount: statistic.sessionCount
    rows: {
        L10n.refresh
        return StatisticsCharts.todaySummaryRows(statistic)
    }
}
