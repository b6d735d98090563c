import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A collapsible group of the side panel: a label row (symbol, text, and a chevron that turns down when
// open) that opens and closes the content below it; collapsed when made. Its font is size 14 in the
// secondary colour; padded by 14 on a rounded rectangle of radius 8 filled with the primary colour at the
// given opacity. The content's own top padding separates it from the label.
Control {
    id: root

    property string title
    property string symbolName
    property bool expanded: false
    property real fillOpacity: 0.035
    default property alias content: body.data
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    padding: 14
    font.pixelSize: Math.round(14 * m)
    Layout.fillWidth: true

    contentItem: ColumnLayout {
        spacing: 0

        AbstractButton {
            id: header
            objectName: root.objectName + "Header"
            font: root.font
            Layout.fillWidth: true
            Accessible.role: Accessible.Button
            Accessible.name: root.title
            Accessible.checkable: true
            Accessible.checked: root.expanded
            onClicked: root.expanded = !root.expanded

            contentItem: RowLayout {
                spacing: 6

                SymbolIcon {
                    name: root.symbolName
                    color: AppPalette.secondary
                    Layout.preferredWidth: root.font.pixelSize
                    Layout.preferredHeight: root.font.pixelSize
                    Accessible.ignored: true
                }
                // A longer title shrinks, then wraps between words.
                FittedText {
                    text: root.title
                    designFont: root.font
                    minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                    color: AppPalette.secondary
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                }
                SymbolIcon {
                    objectName: root.objectName + "Chevron"
                    // Points the way the layout reads, and down when open.
                    name: L10n.mirrored ? "chevron.left" : "chevron.right"
                    color: AppPalette.secondary
                    rotation: root.expanded ? (L10n.mirrored ? -90 : 90) : 0
                    Layout.preferredWidth: Math.round(root.font.pixelSize * 0.8)
                    Layout.preferredHeight: Math.round(root.font.pixelSize * 0.8)
                    Accessible.ignored: true

                    Behavior on rotation {
                        NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
        ColumnLayout {
            id: body
            visible: root.expanded
            spacing: 0
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        radius: 8
        color: AppPalette.withOpacity(AppPalette.primary, root.fillOpacity)
    }
}
