import QtQuick
import Zadadur

// The live posture's badge: the state's symbol at size 28 medium inside a 56 × 56 circle filled with the
// state's colour at opacity 0.15, then the state's label at size 20 semibold, all in the state's colour
// (symbol, colour and label from MonitoringViewRules.badge). The symbol and the label scale with the
// display multiplier; the circle keeps the symbol's margin of 14 around it, so that the symbol stays inside
// it at every size while the label keeps its room beside it in a narrow column.
Item {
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

    // Anchored rather than a layout of its own: nested in the live column's layout, its label kept the
    // height of the first pass when the view was first shown (Qt 6.4; see MonitoringLiveColumn).
    implicitWidth: circle.width + 16 + Math.ceil(label.widestLine) + 1
    implicitHeight: Math.max(circle.height, label.height)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        id: circle
        objectName: "postureBadgeCircle"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: symbol.width + 28
        height: width
        radius: width / 2
        color: AppPalette.withOpacity(root.tint, 0.15)

        SymbolIcon {
            id: symbol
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
        anchors.left: circle.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: L10n.tr(root.style.labelKey) + L10n.refresh
        designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
        color: root.tint
    }
}
