import QtQuick
import QtQuick.Controls
import Zadadur

// A score box: the value in plain digits over its title. Given less room than they need (maximumWidth),
// value and title shrink, and the title then wraps between words.
Rectangle {
    id: root

    // Already localized.
    property string title
    property int value: 0
    property real maximumWidth: Number.POSITIVE_INFINITY
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    // At least 120 points wide, as long as the column leaves that much.
    implicitWidth: Math.min(Math.max(Math.round(120 * root.m),
                                     Math.ceil(Math.max(valueText.widestLine, titleText.widestLine)) + 24),
                            root.maximumWidth)
    implicitHeight: column.implicitHeight + 24
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.6)
    border.color: DuvidizPalette.pine
    border.width: 1.5

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 4

        FittedText {
            id: valueText
            objectName: "scoreValue"
            width: parent.width
            // In the language's number format, which has no grouping separators.
            text: L10n.number(root.value, 0) + L10n.refresh
            textFormat: Text.PlainText
            color: DuvidizPalette.ink
            designFont: Qt.font({ pixelSize: Math.round(30 * root.m), weight: Font.Bold })
        }
        FittedText {
            id: titleText
            objectName: "scoreTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            color: Qt.rgba(DuvidizPalette.ink.r, DuvidizPalette.ink.g, DuvidizPalette.ink.b, 0.7)
            designFont: Qt.font({ pixelSize: Math.round(20 * root.m) })
        }
    }
}
