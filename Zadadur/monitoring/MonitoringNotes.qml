import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The usage notes' content: the four notes, looked up, 7 points apart below 8 points of padding, in the
// group's font (size 14) and the secondary colour.
ColumnLayout {
    id: root

    readonly property real m: AppDisplayLayout.displayPointMultiplier

    spacing: 7
    Layout.fillWidth: true
    Layout.topMargin: 8

    Repeater {
        model: MonitoringViewRules.usageNotes()
        delegate: Label {
            required property string modelData
            objectName: "usageNote"
            text: L10n.tr(modelData) + L10n.refresh
            font.pixelSize: Math.round(14 * root.m)
            color: AppPalette.secondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
