import QtQuick
import QtQuick.Layouts
import Zadadur

// The week report: the past 7 days' overview, daily trend and summary.
StatisticsPeriodPage {
    id: root

    required property pastDaysStatistic statistic

    Past7DaysInsightCards {
        statistic: root.statistic
        Layout.fillWidth: true
    }
    DailyQualityTrendChart {
        statistic: root.statistic
        Layout.fillWidth: true
    }
    Past7DaysSummaryView {
        statistic: root.statistic
        Layout.fillWidth: true
    }
}
