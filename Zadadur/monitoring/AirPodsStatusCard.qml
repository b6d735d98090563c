import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The earbuds card's content, 12 points apart: the case picture beside the connection title, the
// motion-sensor line and (while monitoring) the calibrate button; a divider; the switch for
// camera-assisted correction and the line saying which correction is in effect. The side panel draws the
// card's frame. It writes nothing itself: its controls call the model's operations, and the switch always
// shows what the model publishes (a refused or pending change leaves it as it was).
ColumnLayout {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    spacing: 12

    RowLayout {
        spacing: 16
        Layout.fillWidth: true

        Image {
            source: ShellCatalogue.imageUrl("AirPodsChargingCase")
            sourceSize: Qt.size(176, 176)
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: 88
            Layout.preferredHeight: 88
            Accessible.ignored: true
        }
        ColumnLayout {
            spacing: 7
            Layout.fillWidth: true

            FittedText {
                objectName: "airPodsCardTitle"
                text: L10n.tr(SidebarStatusTexts.connectionTextKey(root.viewModel.airPodsBluetoothConnectionState))
                      + L10n.refresh
                designFont: Qt.font({ pixelSize: Math.round(18 * root.m), weight: Font.DemiBold })
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                color: AppPalette.primary
                Layout.fillWidth: true
                Layout.preferredWidth: 0
            }
            RowLayout {
                spacing: 7
                Layout.fillWidth: true

                Image {
                    source: ShellCatalogue.imageUrl("BatteryCharging")
                    sourceSize: Qt.size(48, 32)
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 16
                    Accessible.ignored: true
                }
                FittedText {
                    objectName: "airPodsSensorText"
                    text: L10n.tr(MonitoringViewRules.sensorTextKey(root.viewModel.isAirPodsStartAvailable,
                                                                   root.viewModel.airPodsStatus)) + L10n.refresh
                    designFont: Qt.font({ pixelSize: Math.round(14 * root.m) })
                    minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                    color: AppPalette.secondary
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                }
            }
            MonitoringButton {
                objectName: "airPodsCalibrateButton"
                visible: root.viewModel.isMonitoring
                enabled: root.viewModel.isAirPodsCalibrationReady
                kind: "bordered"
                large: false
                pointSize: 14
                symbolName: "scope"
                text: L10n.tr(MonitoringViewRules.calibrateButtonTitleKey(root.viewModel.airPodsStatus)) + L10n.refresh
                onClicked: root.viewModel.calibrateAirPods()
            }
        }
    }
    Rectangle {
        implicitHeight: 1
        color: AppPalette.separator
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        SymbolLabel {
            id: correctionLabel
            symbolName: "camera.metering.center.weighted"
            text: L10n.tr("摄像头辅助纠偏") + L10n.refresh
            pointSize: 15
            Layout.fillWidth: true
        }
        Switch {
            id: correctionSwitch
            objectName: "cameraCorrectionSwitch"
            checked: root.viewModel.isAirPodsCameraCorrectionEnabled
            Accessible.name: correctionLabel.text
            // The user's change is a request: the model decides, and the switch shows its answer.
            onToggled: {
                const requested = checked
                checked = Qt.binding(() => root.viewModel.isAirPodsCameraCorrectionEnabled)
                root.viewModel.setAirPodsCameraCorrectionEnabled(requested)
            }
        }
    }
    Label {
        objectName: "cameraCorrectionText"
        horizontalAlignment: Text.AlignLeft
        text: (root.viewModel.isAirPodsCameraCorrectionEnabled ? L10n.tr("摄像头辅助纠偏已开启")
                                                              : L10n.tr("纯 AirPods 漂移补偿已开启")) + L10n.refresh
        font.pixelSize: Math.round(14 * root.m)
        color: AppPalette.secondary
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
