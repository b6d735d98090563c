import QtQuick
import QtQuick.Layouts
import Zadadur

// A period's summary: its title, a line with the date range (past-days windows only), the total time
// and the session count, and one bar row per posture class.
ColumnLayout {
    id: root

    // A lookup key.
    required property string titleKey
    // Empty for today.
    property string dateRange: ""
    required property real totalDuration
    required property int sessionCount
    // [{title (a lookup key), duration, percentage, color (a palette role)}], in posture order.
    required property var rows
    readonly property int padding: 16

    spacing: 16

    Text {
        objectName: "summaryTitle"
        text: L10n.tr(root.titleKey) + L10n.refresh
        textFormat: Text.PlainText
        font: StatisticsFonts.heading
        color: AppPalette.primary
        Layout.topMargin: 8
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
    }
    Flow {
        spacing: 8
        Layout.fillWidth: true
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding

        Text {
            objectName: "summaryDateRange"
            visible: root.dateRange.length > 0
            text: root.dateRange
            textFormat: Text.PlainText
            font: StatisticsFonts.detail
            color: AppPalette.secondary
        }
        Text {
            objectName: "summaryTotalDuration"
            text: L10n.format("总时长: %@", [StatisticsViewRules.formatSummaryDuration(root.totalDuration)])
                  + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.detail
            color: AppPalette.secondary
        }
        Text {
            objectName: "summarySessionCount"
            text: L10n.format("会话次数: %@", [String(root.sessionCount)]) + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.detail
            color: AppPalette.secondary
        }
    }
    ColumnLayout {
        spacing: 12
        Layout.fillWidth: true
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
        Layout.bottomMargin: 8

        Repeater {
            model: root.rows
            delegate: PostureSummaryRow {
                required property var modelData
                objectName: "summaryPostureRow"
                title: L10n.tr(modelData.title) + L10n.refresh
                duration: modelData.duration
                percentage: modelData.percentage
                color: AppPalette.named(modelData.color)
                Layout.fillWidth: true
            }
        }
    }
}
