import QtQuick
import QtQuick.Controls
import Zadadur

// A button of a game's control column (Starship's, the runner's, Ski's): its title and symbol on a dark
// (or, when selected, yellow) rounded plate. The title also serves as its tooltip. No wider than
// `maximumWidth` (the control column's): a longer title shrinks, then wraps.
AbstractButton {
    id: root

    // A lookup key.
    property string titleKey
    property string symbol
    property bool selected: false
    // How far a disabled button fades.
    property real disabledOpacity: 0.5
    property real maximumWidth: Infinity
    // A screen that draws its controls smaller than the rest where it has little room hands down its own.
    property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color foreground: root.selected ? "black" : "white"

    hoverEnabled: true
    // The room before the title is on its reading side: the control does not swap paddings itself.
    leftPadding: root.mirrored ? 0 : 14
    rightPadding: root.mirrored ? 14 : 0
    topPadding: 0
    bottomPadding: 0
    opacity: root.enabled ? 1 : root.disabledOpacity
    text: L10n.tr(root.titleKey) + L10n.refresh
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: root.text
    Accessible.name: root.text
    implicitWidth: leftPadding + rightPadding + Math.ceil(title.widestLine) + 1 + 12 + Math.round(60 * root.m)
    width: Math.min(implicitWidth, root.maximumWidth)

    background: Rectangle {
        radius: 12
        color: root.selected ? "yellow" : Qt.rgba(0, 0, 0, 0.65)
    }
    contentItem: Row {
        spacing: 12

        FittedText {
            id: title
            objectName: "controlButtonTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(widestLine) + 1,
                            root.width - root.leftPadding - root.rightPadding - 12 - Math.round(60 * root.m))
            text: root.text
            textFormat: Text.PlainText
            color: root.foreground
            designFont: Qt.font({pixelSize: Math.round(20 * root.m), weight: Font.DemiBold})
            fitLines: 2
        }
        Item {
            width: Math.round(60 * root.m)
            height: Math.round(60 * root.m)

            SymbolIcon {
                anchors.centerIn: parent
                name: root.symbol
                color: root.foreground
                width: Math.round(30 * root.m)
                height: Math.round(30 * root.m)
            }
        }
    }
}
