import QtQuick
import QtQuick.Layouts
import Zadadur

// The month report: the past 30 days' overview, daily trend and summary.
StatisticsPeriodPage {
    id: root

    required property pastDaysStatistic statistic

    Past30DaysInsightCards {
        statistic: root.statistic
        Layout.fillWidth: true
    }
    MonthlyQualityTrendChart {
        statistic: root.statistic
        Layout.fillWidth: true
    }
    Past30DaysSummaryView {
        statistic: root.statistic
        Layout.fillWidth: true
    }
}
