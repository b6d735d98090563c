import QtQuick
import Zadadur

// The head games' earbuds calibration step: the shared calibration view with the head-game texts and
// the camera correction's switch, and the correction's error alert over the whole step.
Item {
    id: root

    required property HeadGameAirPodsCameraCorrection correction
    // An AirPodsMonitoringStatus value.
    property int status
    property bool canCalibrate: false
    // A text key; the permission button shows only with a title and when the caller handles it.
    property string permissionActionTitle
    property bool hasPermissionAction: false

    signal permissionAction()
    signal calibrate()

    MarathonAirPodsCalibrationSetupView {
        objectName: "headGameCalibration"
        anchors.fill: parent
        status: root.status
        canCalibrate: root.canCalibrate
        isCameraCorrectionEnabled: root.correction.isEnabled || root.correction.isRequestingPermission
        showsCameraCorrection: true
        permissionActionTitle: root.permissionActionTitle
        hasPermissionAction: root.hasPermissionAction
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
        onToggleCameraCorrection: root.correction.toggle()
        onPermissionAction: root.permissionAction()
        onCalibrate: root.calibrate()
    }

    HeadGameCameraCorrectionAlert {
        correction: root.correction
    }
}
