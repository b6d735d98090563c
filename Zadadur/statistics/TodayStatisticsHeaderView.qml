import QtQuick
import QtQuick.Layouts
import Zadadur

// The day report: today's overview, its sessions' trend (oldest first) and its summary.
StatisticsPeriodPage {
    id: root

    required property todayStatistic statistic

    bottomPadding: 40

    TodayInsightCards {
        statistic: root.statistic
        Layout.fillWidth: true
    }
    SessionQualityTrendChart {
        sessions: root.statistic.sessions
        Layout.fillWidth: true
    }
    TodaySummaryView {
        statistic: root.statistic
        Layout.fillWidth: true
    }
}
