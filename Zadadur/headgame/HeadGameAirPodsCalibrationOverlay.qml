import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The earbuds need calibrating before the run: the forward pose picture, the title, the status, the
// calibrate button (gray and inert while calibrating is not possible), the settings action when the
// status asks for one, the way back to camera control and the camera correction's switch.
Rectangle {
    id: root

    required property HeadGameAirPodsCameraCorrection correction
    // The status's user message.
    property string statusMessage
    property bool canCalibrate: false
    // Already localized; "" for none.
    property string permissionActionTitle
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal calibrate()
    signal permissionAction()
    signal useCamera()

    objectName: "airPodsCalibrationOverlay"
    color: root.palette.window

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 22

            Item { Layout.preferredHeight: 14 }
            GameRoundedClip {
                radius: 8
                Layout.preferredWidth: 210
                Layout.preferredHeight: 210
                Layout.alignment: Qt.AlignHCenter

                Image {
                    anchors.fill: parent
                    source: ShellCatalogue.imageUrl("MarathonAirPodsPoseForward")
                    fillMode: Image.PreserveAspectFit
                }
            }
            Label {
                text: L10n.tr("校准 AirPods") + L10n.refresh
                textFormat: Text.PlainText
                font.pixelSize: Math.round(32 * root.m)
                font.bold: true
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                objectName: "calibrationStatus"
                text: root.statusMessage
                textFormat: Text.PlainText
                color: root.palette.placeholderText
                font.pixelSize: Math.round(22 * root.m)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.maximumWidth: 520
                Layout.alignment: Qt.AlignHCenter
            }
            AbstractButton {
                id: calibrateButton
                objectName: "calibrateButton"
                enabled: root.canCalibrate
                text: L10n.tr("保持平视并校准") + L10n.refresh
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                Layout.minimumHeight: 60
                Layout.alignment: Qt.AlignHCenter
                background: Rectangle {
                    radius: 8
                    color: root.canCalibrate ? "#34c759" : Qt.rgba(0.5, 0.5, 0.5, 0.55)
                }
                contentItem: Row {
                    spacing: 8
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "scope"
                        color: "white"
                        width: Math.round(24 * root.m)
                        height: width
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: calibrateButton.text
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: Math.round(24 * root.m)
                        font.weight: Font.DemiBold
                    }
                }
                onClicked: root.calibrate()
            }
            MonitoringButton {
                objectName: "calibrationPermissionButton"
                visible: root.permissionActionTitle.length > 0
                kind: "prominent"
                symbolName: "gearshape.fill"
                text: root.permissionActionTitle
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.permissionAction()
            }
            MonitoringButton {
                objectName: "useCameraButton"
                kind: "bordered"
                symbolName: "camera.fill"
                text: L10n.tr("改用摄像头") + L10n.refresh
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.useCamera()
            }
            HeadGameAirPodsCameraCorrectionControls {
                correction: root.correction
                compact: false
                Layout.maximumWidth: 420
                Layout.alignment: Qt.AlignHCenter
            }
            Item { Layout.preferredHeight: 14 }
        }
    }
}
