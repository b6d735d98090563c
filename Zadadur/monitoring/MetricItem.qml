import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One posture row of the metrics card, 22 points high: the title (looked up) at size 15, a bar 8 points
// high taking the remaining width (a capsule track of the primary colour at opacity 0.08 and the fill in
// the row's colour), the share as a whole percentage at size 14 and the duration text at size 14, both in
// the secondary colour. The card gives the columns their widths so that the rows stay aligned: the share
// and the duration as wide as their text needs, the bar at least `minimumBarWidth`, the title the rest,
// shrinking to `titleFloor`, at one size with the card's other titles (`titleGroup`). With `titleAbove`
// the title stands on a line of its own above the bar (where it would not fit beside it on one line).
GridLayout {
    id: root

    property string title
    property string value
    property real progress
    property color color: AppPalette.blue
    property real titleWidth: 68
    property bool titleAbove: false
    property font titleFont: Qt.font({ pixelSize: Math.round(15 * m) })
    property real titleFloor: 0.7
    property FitGroup titleGroup: null
    property real percentWidth: 32
    property real valueWidth: 40
    property real minimumBarWidth: 24
    readonly property string percentText: MonitoringViewRules.percentage(progress) + "%"
    readonly property real fillWidth: MonitoringViewRules.barFillWidth(bar.width, progress)
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    columns: titleAbove ? 3 : 4
    columnSpacing: 10
    rowSpacing: 4
    Layout.fillWidth: true
    Layout.preferredHeight: Math.max(22, implicitHeight)

    FittedText {
        objectName: "metricTitle"
        horizontalAlignment: Text.AlignLeft
        text: L10n.tr(root.title) + L10n.refresh
        designFont: root.titleFont
        minimumScale: root.titleFloor
        fitGroup: root.titleGroup
        color: AppPalette.primary
        Layout.columnSpan: root.titleAbove ? 3 : 1
        Layout.fillWidth: root.titleAbove
        Layout.preferredWidth: root.titleAbove ? 0 : root.titleWidth
        Layout.alignment: Qt.AlignVCenter
    }
    Item {
        id: bar
        implicitHeight: 8
        Layout.fillWidth: true
        Layout.minimumWidth: root.minimumBarWidth
        Layout.alignment: Qt.AlignVCenter

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: AppPalette.withOpacity(AppPalette.primary, 0.08)
        }
        Rectangle {
            objectName: "metricBarFill"
            // Fills from the reading side.
            anchors.left: parent.left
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
