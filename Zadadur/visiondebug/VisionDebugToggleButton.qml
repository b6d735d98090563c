import QtQuick
import QtQuick.Controls
import Zadadur

// An option of the diagnostics screens' header: a button that stays pressed while the option is on.
VisionDebugTextButton {
    id: control

    // Lookup keys.
    property string titleKey
    property string toolTipKey

    checkable: true
    hoverEnabled: true
    text: L10n.tr(titleKey) + L10n.refresh
    font.weight: Font.Medium
    horizontalPadding: 10
    verticalPadding: 4

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: L10n.tr(toolTipKey) + L10n.refresh
}
