import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The live posture's badge: the state's symbol at size 28 medium inside a 56 × 56 circle filled with the
// state's colour at opacity 0.15, then the state's label at size 20 semibold, all in the state's colour
// (symbol, colour and label from MonitoringViewRules.badge). The circle keeps its size at every display
// multiplier; the symbol and the label scale.
RowLayout {
    id: root

    // A CervicalPostureState::Value (its number).
    property int state
    readonly property var style: MonitoringViewRules.badge(state)
    readonly property string symbolName: style.symbolName
    readonly property color tint: {
        AppPalette.isDark // named() is a call: this read makes the binding follow the palette
        return AppPalette.named(root.style.colorRole)
    }
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        objectName: "postureBadgeCircle"
        radius: 28
        color: AppPalette.withOpacity(root.tint, 0.15)
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        Layout.alignment: Qt.AlignVCenter

        SymbolIcon {
            objectName: "postureBadgeSymbol"
            anchors.centerIn: parent
            width: Math.round(28 * root.m)
            height: width
            name: root.symbolName
            color: root.tint
            Accessible.ignored: true
        }
    }
    // A longer label shrinks to fit the room left beside the circle, then wraps.
    FittedText {
        id: label
        objectName: "postureBadgeLabel"
        text: L10n.tr(root.style.labelKey) + L10n.refresh
        designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
        color: root.tint
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        Layout.preferredWidth: Math.ceil(widestLine) + 1
    }
}
