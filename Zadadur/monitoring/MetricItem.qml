import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One posture row of the metrics card, 22 points high: the title (looked up) at size 15, a bar 8 points
// high taking the remaining width (a capsule track of the primary colour at opacity 0.08 and the fill in
// the row's colour), the share as a whole percentage at size 14 and the duration text at size 14, both in
// the secondary colour. The title, percentage and duration columns are 68, 32 and 40 points wide at the
// least; the card widens them together when the scaled text needs more room, so no text is cut and the
// rows stay aligned.
RowLayout {
    id: root

    property string title
    property string value
    property real progress
    property color color: AppPalette.blue
    property real titleWidth: 68
    property real percentWidth: 32
    property real valueWidth: 40
    readonly property string percentText: MonitoringViewRules.percentage(progress) + "%"
    readonly property real fillWidth: MonitoringViewRules.barFillWidth(bar.width, progress)
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    spacing: 10
    Layout.fillWidth: true
    Layout.preferredHeight: Math.max(22, implicitHeight)

    Label {
        text: L10n.tr(root.title) + L10n.refresh
        font.pixelSize: Math.round(15 * root.m)
        color: AppPalette.primary
        Layout.preferredWidth: root.titleWidth
        Layout.alignment: Qt.AlignVCenter
    }
    Item {
        id: bar
        implicitHeight: 8
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: AppPalette.withOpacity(AppPalette.primary, 0.08)
        }
        Rectangle {
            objectName: "metricBarFill"
            width: root.fillWidth
            height: parent.height
            radius: height / 2
            color: root.color
            visible: width > 0
        }
    }
    Label {
        objectName: "metricPercent"
        text: root.percentText
        font.family: AppFonts.tabularDigitsFamily
        font.pixelSize: Math.round(14 * root.m)
        color: AppPalette.secondary
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: root.percentWidth
        // Never narrower than its text, which would then run into the bar.
        Layout.minimumWidth: implicitWidth
        Layout.alignment: Qt.AlignVCenter
    }
    Label {
        objectName: "metricValue"
        text: root.value
        font.family: AppFonts.tabularDigitsFamily
        font.pixelSize: Math.round(14 * root.m)
        color: AppPalette.secondary
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: root.valueWidth
        Layout.minimumWidth: implicitWidth
        Layout.alignment: Qt.AlignVCenter
    }
}
