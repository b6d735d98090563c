import QtQuick
import QtQuick.Controls
import Zadadur

// A score box: the value in plain digits over its title.
Rectangle {
    id: root

    // Already localized.
    property string title
    property int value: 0
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    implicitWidth: Math.max(120, column.implicitWidth + 24)
    implicitHeight: column.implicitHeight + 24
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.6)
    border.color: DuvidizPalette.pine
    border.width: 1.5

    Column {
        id: column
        x: 12
        y: 12
        spacing: 4

        Label {
            objectName: "scoreValue"
            // No grouping separators.
            text: String(root.value)
            textFormat: Text.PlainText
            color: DuvidizPalette.ink
            font.pixelSize: Math.round(30 * root.m)
            font.weight: Font.Bold
        }
        Label {
            objectName: "scoreTitle"
            text: root.title
            textFormat: Text.PlainText
            color: Qt.rgba(DuvidizPalette.ink.r, DuvidizPalette.ink.g, DuvidizPalette.ink.b, 0.7)
            font.pixelSize: Math.round(20 * root.m)
        }
    }
}
