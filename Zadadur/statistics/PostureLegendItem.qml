import QtQuick
import QtQuick.Layouts
import Zadadur

// One legend entry of the posture ring: the posture's colour, its label and its share.
RowLayout {
    id: root

    // {type, label (a lookup key), color (a palette role), percentage}.
    required property var entry

    spacing: 8

    Rectangle {
        width: 10
        height: 10
        radius: 5
        color: AppPalette.named(root.entry.color)
        Layout.alignment: Qt.AlignVCenter
    }
    ColumnLayout {
        spacing: 2

        Text {
            objectName: "legendLabel"
            text: L10n.tr(root.entry.label) + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.small
            color: AppPalette.primary
        }
        Text {
            objectName: "legendPercentage"
            text: StatisticsViewRules.plainFormat("%.1f%%", root.entry.percentage)
            textFormat: Text.PlainText
            font: StatisticsFonts.caption
            color: AppPalette.secondary
        }
    }
    Item {
        Layout.fillWidth: true
    }
}
