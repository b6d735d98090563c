import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A label with a symbol before its text (the monitoring screens' "label with the symbol image"): the
// symbol is as tall as the scaled font; when the row is narrower than the text, the text shrinks (to 70 %
// of its size at the default display size, further at the larger ones) and then wraps at word boundaries.
RowLayout {
    id: root

    property string symbolName
    property string text
    // Unscaled point size; the display point multiplier scales it.
    property real pointSize: 15
    property int weight: Font.Normal
    property color color: AppPalette.primary
    property color symbolColor: color
    property int textFormat: Text.AutoText
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    spacing: 6

    SymbolIcon {
        name: root.symbolName
        color: root.symbolColor
        visible: root.symbolName.length > 0
        Layout.preferredWidth: Math.round(root.pointSize * root.m)
        Layout.preferredHeight: Math.round(root.pointSize * root.m)
        Layout.alignment: Qt.AlignVCenter
        Accessible.ignored: true
    }
    FittedText {
        text: root.text
        textFormat: root.textFormat
        designFont: Qt.font({ pixelSize: Math.round(root.pointSize * root.m), weight: root.weight })
        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
        color: root.color
        Layout.fillWidth: true
        // Its designed width, so that a row or a button sized by the label gets the whole text.
        Layout.preferredWidth: Math.ceil(widestLine) + 1
    }
}
