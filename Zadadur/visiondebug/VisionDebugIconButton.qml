import QtQuick
import QtQuick.Controls
import Zadadur

// A borderless symbol button of the diagnostics screens' header, 28 points square, with a tooltip. It
// grows with the display size, as the header's texts do.
ToolButton {
    id: control

    property string symbolName
    // Lookup key of the tooltip, also the accessible name.
    property string toolTipKey
    readonly property string toolTipText: L10n.tr(toolTipKey) + L10n.refresh
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    implicitWidth: Math.round(28 * m)
    implicitHeight: Math.round(28 * m)
    padding: 0
    hoverEnabled: true
    flat: true

    Accessible.name: control.toolTipText
    ToolTip.visible: hovered && toolTipKey.length > 0
    ToolTip.delay: 600
    ToolTip.text: control.toolTipText

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: Math.round(16 * control.m)
            height: Math.round(16 * control.m)
            name: control.symbolName
            color: AppPalette.primary
        }
    }
}
