import QtQuick
import QtQuick.Controls
import Zadadur

// The head games' camera-or-earbuds choice: both sources side by side, the one in use marked, and a
// click asks for the source that was clicked (clicking the marked one asks for it again, which leaves
// the game as it is). It never switches by itself: the screen passes the new source back.
Rectangle {
    id: root

    // The source in use, a CervicalMonitoringSource value.
    property int selectedSource
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal select(int source)

    implicitWidth: sources.implicitWidth + 2 * 3
    implicitHeight: sources.implicitHeight + 2 * 3
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.65)

    Row {
        id: sources
        x: 3
        y: 3
        spacing: 2

        Repeater {
            // In the order of CervicalMonitoringSource: camera, then earbuds.
            model: [{name: "摄像头", symbol: "camera.fill"}, {name: "AirPods", symbol: "airpodspro"}]

            AbstractButton {
                id: button
                required property int index
                required property var modelData
                readonly property bool selected: index === root.selectedSource
                readonly property string help: L10n.format("%@操控", [L10n.tr(modelData.name)]) + L10n.refresh

                objectName: index === 0 ? "cameraSourceButton" : "airPodsSourceButton"
                width: Math.round(60 * root.m)
                height: width
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                checkable: false
                onClicked: root.select(button.index)

                Accessible.role: Accessible.RadioButton
                Accessible.name: button.help
                Accessible.checkable: true
                Accessible.checked: button.selected
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: button.help

                background: Rectangle {
                    radius: 6
                    color: button.selected ? AppPalette.yellow : "transparent"
                    border.width: button.visualFocus ? 2 : 0
                    border.color: button.palette.highlight
                }
                // A symbol at font size 20 is about 24 points across.
                contentItem: Item {
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: Math.round(24 * root.m)
                        height: width
                        name: button.modelData.symbol
                        color: button.selected ? "black" : "white"
                    }
                }
            }
        }
    }
}
