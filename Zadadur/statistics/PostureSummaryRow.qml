import QtQuick
import QtQuick.Layouts
import Zadadur

// One posture class's share of a period: its label and time with the share in percent, over a thin bar
// filled to that share. Title and duration come finished from the caller and are shown unchanged.
ColumnLayout {
    id: root

    required property string title
    required property string duration
    // Share of the period, 0 to 100.
    required property real percentage
    required property color color

    spacing: 4

    RowLayout {
        Layout.fillWidth: true

        Text {
            objectName: "postureSummaryTitle"
            text: root.title
            textFormat: Text.PlainText
            font: StatisticsFonts.small
            color: AppPalette.primary
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: "postureSummaryDuration"
            text: L10n.format("%@ (%@)", [root.duration, StatisticsViewRules.plainFormat("%.0f%%", root.percentage)])
                  + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.small
            color: AppPalette.secondary
        }
    }

    Item {
        id: bar
        Layout.fillWidth: true
        Layout.preferredHeight: 6
        implicitHeight: 6

        Rectangle {
            objectName: "postureSummaryTrack"
            width: bar.width
            height: 6
            radius: 3
            color: AppPalette.withOpacity(AppPalette.gray, 0.2)
        }
        Rectangle {
            objectName: "postureSummaryFill"
            // Fills from the reading side.
            anchors.left: parent.left
            width: root.percentage / 100 * bar.width
            height: 6
            radius: 3
            color: root.color
        }
    }
}
