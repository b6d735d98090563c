import QtQuick
import QtQuick.Controls
import Zadadur

// A borderless symbol button of the diagnostics screens' header, 28 points square, with a tooltip.
ToolButton {
    id: control

    property string symbolName
    // Lookup key of the tooltip, also the accessible name.
    property string toolTipKey
    readonly property string toolTipText: L10n.tr(toolTipKey) + L10n.refresh

    implicitWidth: 28
    implicitHeight: 28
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
            width: 16
            height: 16
            name: control.symbolName
            color: AppPalette.primary
        }
    }
}
