import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The monitoring screens' buttons: "prominent" (filled with the tint, text in the highlighted-text colour)
// or "bordered" (control background with a separator stroke, text in the primary colour), with an optional
// symbol before the title. Large control size pads 9 points above and below, regular 5.
Button {
    id: control

    property string kind: "bordered"
    property color tint: AppPalette.accent
    property string symbolName
    // Unscaled point size of the title; the display point multiplier scales it.
    property real pointSize: 15
    property int weight: Font.Normal
    property bool large: true
    property real minimumHeight: 0
    // Buttons side by side that name one group draw their titles at one size.
    property FitGroup fitGroup: null
    // The lines a title may take at its design size before it shrinks.
    property int fitLines: 1
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool prominent: kind === "prominent"
    readonly property color foreground: prominent ? control.palette.highlightedText : AppPalette.primary

    font.pixelSize: Math.round(pointSize * m)
    font.weight: weight
    spacing: 6
    horizontalPadding: large ? 16 : 10
    verticalPadding: large ? 9 : 5
    implicitHeight: Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : 0.5

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: control.spacing

            SymbolIcon {
                name: control.symbolName
                color: control.foreground
                visible: control.symbolName.length > 0
                Layout.preferredWidth: control.font.pixelSize
                Layout.preferredHeight: control.font.pixelSize
                Accessible.ignored: true
            }
            // A longer title shrinks to fit the button, then wraps.
            FittedText {
                objectName: "monitoringButtonTitle"
                text: control.text
                designFont: control.font
                minimumScale: MonitoringViewRules.fittedTextFloor(control.m)
                fitLines: control.fitLines
                fitGroup: control.fitGroup
                color: control.foreground
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(widestLine) + 1
            }
        }
    }
    background: Rectangle {
        radius: 6
        color: control.prominent ? control.tint : AppPalette.controlBackground
        border.width: control.prominent ? 0 : 1
        border.color: AppPalette.separator

        // Pressed and hovered states darken or lighten the face a little.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppPalette.primary
            opacity: control.down ? 0.14 : (control.hovered && control.enabled ? 0.05 : 0)
        }
    }
}
