import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The monitoring view's right-hand column, 18 points between blocks, padded by 24: the heading, the source
// picker with its description, the camera card and camera status panels or the earbuds card, the
// recognition issue, why sessions are not being stored, the usage notes (only while idle; back collapsed
// after each session), the session's metrics, the start/stop button and the references. Which blocks show
// is decided from the model on every change; everything else is the model's operations.
Control {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property var source: MonitoringViewRules.monitoringSource(viewModel.selectedMonitoringSource)
    readonly property bool cameraSource: source.name === "camera"
    readonly property string authorizationName: MonitoringViewRules.cameraAuthorizationStatusName(viewModel.cameraAuthorizationStatus)
    readonly property var permissionTexts: MonitoringViewRules.cameraPermissionTexts(authorizationName)

    padding: 24

    contentItem: ColumnLayout {
        spacing: 18

        FittedText {
            text: L10n.tr("监测设置") + L10n.refresh
            designFont: Qt.font({ pixelSize: Math.round(24 * root.m), weight: Font.DemiBold })
            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
            // Two lines in the narrow panel before it shrinks further.
            fitLines: 2
            color: AppPalette.primary
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        ColumnLayout {
            spacing: 10
            Layout.fillWidth: true

            MonitoringSourcePicker {
                objectName: "sourcePicker"
                viewModel: root.viewModel
            }
            // Wraps freely; only a word wider than the panel shrinks it.
            FittedText {
                objectName: "sourceDescription"
                text: L10n.tr(root.source.descriptionKey) + L10n.refresh
                designFont: Qt.font({ pixelSize: Math.round(14 * root.m) })
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                fitLines: 20
                color: AppPalette.secondary
                Layout.fillWidth: true
                Layout.preferredWidth: 0
            }
        }

        // Camera source: the camera card, then the permission and camera panels.
        MonitoringCard {
            objectName: "cameraCard"
            visible: root.cameraSource
            spacing: 10

            SymbolLabel {
                symbolName: "camera"
                text: L10n.tr("摄像头选择") + L10n.refresh
                pointSize: 18
                weight: Font.DemiBold
                Layout.fillWidth: true
            }
            Label {
                objectName: "noCameraText"
                visible: root.viewModel.availableCameras.length === 0
                text: L10n.tr("未检测到摄像头") + L10n.refresh
                font.pixelSize: Math.round(15 * root.m)
                color: AppPalette.secondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Repeater {
                model: root.viewModel.availableCameras
                delegate: CameraListRow {
                    required property var modelData
                    objectName: "cameraRow"
                    viewModel: root.viewModel
                    camera: modelData
                }
            }
            CameraRefreshButton {
                objectName: "cameraRefreshButton"
                viewModel: root.viewModel
                Layout.maximumWidth: parent.width
            }
        }
        MonitoringNoticePanel {
            objectName: "cameraPermissionPanel"
            visible: root.cameraSource && root.authorizationName !== "authorized"
            title: L10n.tr("相机权限") + L10n.refresh
            symbolName: "camera.fill"
            text: L10n.tr(root.permissionTexts.messageKey) + L10n.refresh
            messageObjectName: "cameraPermissionMessage"

            MonitoringButton {
                objectName: "cameraPermissionButton"
                // Always the bordered kind here; only the full-page permission step asks prominently.
                visible: root.permissionTexts.buttonKind !== "none"
                kind: "bordered"
                text: L10n.tr(root.permissionTexts.actionTitleKey) + L10n.refresh
                pointSize: 15
                onClicked: root.viewModel.requestCameraAccessOrOpenSettings()
            }
        }
        MonitoringNoticePanel {
            objectName: "cameraIssuePanel"
            visible: root.cameraSource && root.viewModel.cameraIssueMessage.length > 0
            title: L10n.tr("摄像头状态") + L10n.refresh
            symbolName: "exclamationmark.triangle.fill"
            text: root.viewModel.cameraIssueMessage.length > 0 ? L10n.tr(root.viewModel.cameraIssueMessage) + L10n.refresh : ""
        }

        // Earbuds source: the earbuds card, its frame green while they can start, else orange.
        MonitoringCard {
            objectName: "airPodsCard"
            visible: !root.cameraSource
            spacing: 12
            strokeColor: AppPalette.withOpacity(root.viewModel.isAirPodsStartAvailable ? AppPalette.green : AppPalette.orange, 0.45)

            AirPodsStatusCard {
                viewModel: root.viewModel
                Layout.fillWidth: true
            }
        }

        MonitoringNoticePanel {
            objectName: "recognitionIssueCard"
            visible: root.viewModel.monitoringIssueText.length > 0
            title: L10n.tr("识别状态") + L10n.refresh
            symbolName: "exclamationmark.circle.fill"
            text: root.viewModel.monitoringIssueText.length > 0 ? L10n.tr(root.viewModel.monitoringIssueText) + L10n.refresh : ""
        }
        MonitoringNoticePanel {
            objectName: "monitoringStorageIssue"
            visible: text.length > 0
            tint: AppPalette.red
            symbolName: "exclamationmark.triangle.fill"
            text: root.viewModel.sessionStorageIssueText
        }

        // Made anew each time monitoring stops, so it comes back collapsed.
        Loader {
            active: !root.viewModel.isMonitoring
            visible: active
            Layout.fillWidth: true
            sourceComponent: MonitoringDisclosure {
                objectName: "notesDisclosure"
                title: L10n.tr("使用说明") + L10n.refresh
                symbolName: "info.circle"
                fillOpacity: 0.035

                MonitoringNotes {}
            }
        }

        MetricsCard {
            objectName: "metricsCard"
            totalDuration: root.viewModel.totalDuration
            lookingUpDuration: root.viewModel.lookingUpDuration
            lookingStraightDuration: root.viewModel.lookingStraightDuration
            lookingDownLessTenPercentDuration: root.viewModel.lookingDownLessTenPercentDuration
            lookingDownSlightlyDuration: root.viewModel.lookingDownSlightlyDuration
            cervicalEmergencyDuration: root.viewModel.cervicalEmergencyDuration
        }

        MonitoringButton {
            objectName: "monitoringToggle"
            readonly property bool isMonitoring: root.viewModel.isMonitoring
            kind: "prominent"
            tint: isMonitoring ? AppPalette.red : AppPalette.green
            enabled: root.viewModel.canStartMonitoring || isMonitoring
            symbolName: isMonitoring ? "stop.fill" : "play.fill"
            text: (isMonitoring ? L10n.tr("停止监测") : L10n.tr("开始监测")) + L10n.refresh
            pointSize: 18
            weight: Font.DemiBold
            spacing: 9
            minimumHeight: 48
            // A title too long for the narrow panel wraps before it shrinks: shrunk to one line, it would
            // be drawn well below the panel's other titles. Both states at one size, so that the button
            // does not change its size when pressed.
            fitLines: 2
            fitGroup: FitGroup {
                texts: [L10n.tr("停止监测") + L10n.refresh, L10n.tr("开始监测") + L10n.refresh]
            }
            Layout.fillWidth: true
            onClicked: root.viewModel.toggleMonitoring()
        }

        MonitoringDisclosure {
            objectName: "referencesDisclosure"
            title: L10n.tr("参考文献") + L10n.refresh
            symbolName: "book"
            fillOpacity: 0.025

            MonitoringReferences {}
        }
    }
}
