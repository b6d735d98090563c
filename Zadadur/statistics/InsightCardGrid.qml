import QtQuick
import QtQuick.Layouts
import Zadadur

// The titled overview of a period: four cards in two columns (total time and good posture, then bad
// posture and the session count), read from the period's figures.
ColumnLayout {
    id: root

    // The grid's title, a lookup key.
    required property string titleKey
    required property real totalDuration
    required property real goodPosturePercentage
    required property real badPosturePercentage
    required property int sessionCount
    readonly property int padding: 16

    spacing: 12

    // The four cards' captions, and their figures, each at one size.
    FitGroup {
        id: titles
    }
    FitGroup {
        id: values
    }

    Item {
        Layout.fillHeight: true
    }
    Text {
        objectName: "insightGridTitle"
        text: L10n.tr(root.titleKey) + L10n.refresh
        textFormat: Text.PlainText
        font: StatisticsFonts.heading
        color: AppPalette.primary
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
    }
    GridLayout {
        columns: 2
        columnSpacing: 8
        rowSpacing: 12
        Layout.fillWidth: true
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding

        InsightCard {
            objectName: "totalDurationCard"
            title: L10n.tr("总监测时长") + L10n.refresh
            value: StatisticsCharts.minutesText(root.totalDuration) + L10n.refresh
            cardColor: AppPalette.blue
            titleGroup: titles
            valueGroup: values
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        InsightCard {
            objectName: "goodPostureCard"
            title: L10n.tr("良好姿态") + L10n.refresh
            value: StatisticsViewRules.plainFormat("%.1f%%", root.goodPosturePercentage)
            cardColor: AppPalette.green
            titleGroup: titles
            valueGroup: values
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        InsightCard {
            objectName: "badPostureCard"
            title: L10n.tr("不良姿态") + L10n.refresh
            value: StatisticsViewRules.plainFormat("%.1f%%", root.badPosturePercentage)
            cardColor: AppPalette.red
            titleGroup: titles
            valueGroup: values
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        InsightCard {
            objectName: "sessionCountCard"
            title: L10n.tr("总会话数") + L10n.refresh
            value: L10n.formatCount("%d次", root.sessionCount) + L10n.refresh
            cardColor: AppPalette.orange
            titleGroup: titles
            valueGroup: values
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
