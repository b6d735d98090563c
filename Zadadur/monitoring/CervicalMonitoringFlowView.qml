import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The health-monitoring section: one screen per set-up stage of the model, which alone moves the stage.
// The section's Loader makes a new flow each time the section is chosen, so creation is "comes on
// screen" and destruction "leaves"; the application turning active again resumes a pending step (the
// floating panel never takes the focus, so only the user's return counts).
Item {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property string navigationTitle: "健康监测"
    readonly property int stage: viewModel.setupStage

    // A source by its raw value ("camera", "airPods").
    function source(name) {
        return MonitoringViewRules.monitoringSourceOptions().find(option => option.name === name).source
    }

    Component.onCompleted: root.viewModel.scheduleSetupStageSync()
    Component.onDestruction: root.viewModel.leaveSetupFlow()

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.viewModel.resumeSetupAfterActivation()
        }
    }

    Loader {
        id: stageLoader
        objectName: "setupStageLoader"
        anchors.fill: parent
        sourceComponent: {
            switch (root.stage) {
            case CervicalMonitoringSetup.CervicalMonitoringSetupStage.cameraPermission: return permissionStep
            case CervicalMonitoringSetup.CervicalMonitoringSetupStage.calibratingAirPods: return calibrationStep
            case CervicalMonitoringSetup.CervicalMonitoringSetupStage.monitoring: return monitoringScreen
            default: return sourceChoice
            }
        }
    }

    Component {
        id: sourceChoice
        MarathonControlSourceSetupView {
            objectName: "setupSourceChoice"
            title: "选择监测方式"
            footerText: "选择后可在监测页面中随时切换"
            cameraTitle: "摄像头监测"
            cameraSubtitle: "识别颈椎姿态"
            cameraButtonTitle: "使用摄像头"
            airPodsTitle: "AirPods 监测"
            airPodsSubtitle: "读取头部运动传感器"
            airPodsButtonTitle: "使用 AirPods"
            onChooseCamera: root.viewModel.chooseSource(root.source("camera"))
            onChooseAirPods: root.viewModel.chooseSource(root.source("airPods"))
        }
    }

    Component {
        id: permissionStep
        Rectangle {
            id: permissionPage
            objectName: "setupCameraPermission"
            readonly property real m: AppDisplayLayout.displayPointMultiplier
            readonly property string statusName:
                MonitoringViewRules.cameraAuthorizationStatusName(root.viewModel.cameraAuthorizationStatus)
            readonly property var texts: MonitoringViewRules.cameraPermissionTexts(statusName)
            color: AppPalette.windowBackground

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                PermissionView {
                    objectName: "setupPermissionView"
                    statusName: permissionPage.statusName
                    message: permissionPage.texts.messageKey
                    actionTitle: permissionPage.texts.actionTitleKey
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onRequestPermission: root.viewModel.requestCameraPermissionForSetup()
                    onOpenSettings: root.viewModel.requestCameraAccessOrOpenSettings()
                }
                Button {
                    objectName: "setupBackToSourceChoice"
                    text: L10n.tr("返回选择监测方式") + L10n.refresh
                    font.pixelSize: Math.round(15 * permissionPage.m)
                    padding: 10
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 32
                    onClicked: root.viewModel.returnToSourceChoice()
                }
            }
        }
    }

    Component {
        id: calibrationStep
        MarathonAirPodsCalibrationSetupView {
            objectName: "setupCalibration"
            status: root.viewModel.airPodsStatus
            canCalibrate: root.viewModel.isAirPodsCalibrationReady
            isCameraCorrectionEnabled: root.viewModel.isAirPodsCameraCorrectionEnabled
            showsCameraCorrection: true
            connectionState: root.viewModel.isAirPodsStartAvailable
            statusMessage: root.viewModel.airPodsConnectionMessage
            permissionActionTitle: root.viewModel.airPodsPermissionActionTitle
            hasPermissionAction: true
            copy: MarathonAirPodsCalibrationCopy {
                guideTitles: ["不要向左转头", "不要向右转头", "不要低头", "不要抬头"]
                instruction: "请保持自然姿态，正视前方"
                cameraCorrectionTitle: "摄像头辅助纠偏"
                cameraCorrectionEnabled: "已使用视觉正前方校正 AirPods Yaw"
                cameraCorrectionDisabled: "当前使用纯 AirPods 限速漂移补偿"
                steadyHint: "校准时请保持头部稳定"
                title: "校准 AirPods"
                connected: "AirPods 已连接"
                disconnected: "AirPods 未连接"
                startCalibration: "开始校准"
                waitingForSensorData: "等待运动传感器数据"
                waitingForConnection: "等待 AirPods 连接"
            }
            onToggleCameraCorrection:
                root.viewModel.setAirPodsCameraCorrectionEnabled(!root.viewModel.isAirPodsCameraCorrectionEnabled)
            onPermissionAction: root.viewModel.performAirPodsPermissionAction()
            onCalibrate: root.viewModel.calibrateAirPods()
        }
    }

    Component {
        id: monitoringScreen
        MonitoringView {
            objectName: "setupMonitoringView"
            viewModel: root.viewModel
        }
    }
}
