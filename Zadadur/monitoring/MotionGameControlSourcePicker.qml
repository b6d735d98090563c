import QtQuick
import QtQuick.Controls
import Zadadur

// The compact camera / earbuds switch a game screen shows while it runs. It never switches by itself:
// a click asks for the other source through select(), and the screen passes the new source back.
AbstractButton {
    id: root

    // The source in use, a CervicalMonitoringSource value (MonitoringScreenViewModel.selectedMonitoringSource).
    property int selectedSource
    // A screen that draws its controls smaller than the rest where it has little room hands down its own.
    property real m: AppDisplayLayout.displayPointMultiplier
    readonly property string labelKey: MotionSetupRules.controlSourceLabelKey(selectedSource)

    // The source to switch to: always the other one.
    signal select(int source)

    // The room before the title is on its reading side: the control does not swap paddings itself.
    leftPadding: root.mirrored ? 0 : 14
    rightPadding: root.mirrored ? 14 : 0
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    onClicked: root.select(MotionSetupRules.otherControlSource(root.selectedSource))

    Accessible.role: Accessible.Button
    Accessible.name: L10n.tr("切换操控方式") + L10n.refresh
    Accessible.description: label.text
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: L10n.tr("切换摄像头或 Airpods 操控") + L10n.refresh

    background: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.65)
        radius: 12
    }

    contentItem: Row {
        spacing: 12

        Label {
            id: label
            objectName: "controlSourceLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.tr(root.labelKey) + L10n.refresh
            textFormat: Text.PlainText
            font.pixelSize: Math.round(20 * root.m)
            font.weight: Font.DemiBold
            color: "white"
        }

        Row {
            spacing: 2
            padding: 3
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                // In the order of CervicalMonitoringSource: camera, then earbuds.
                model: ["camera.fill", "airpodspro"]

                Rectangle {
                    required property int index
                    required property string modelData
                    readonly property bool selected: index === root.selectedSource

                    objectName: index === 0 ? "cameraSegment" : "airPodsSegment"
                    width: Math.round(60 * root.m)
                    height: width
                    radius: 6
                    color: selected ? AppPalette.yellow : "transparent"
                    Accessible.ignored: true

                    // A symbol at font size 20 is about 24 points across.
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: Math.round(24 * root.m)
                        height: width
                        name: parent.modelData
                        color: parent.selected ? "black" : "white"
                    }
                }
            }
        }
    }
}
