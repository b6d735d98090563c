import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The Starship control column at the bottom right: the camera-mode switch; then, without the debug
// keyboard, the camera-preview switch (camera control) or the correction's switches and the calibrate
// button (earbuds control), and the control-source picker.
ColumnLayout {
    id: root

    required property HeadControlledGameViewModel model
    // Its controls' multiplier: the screen's status bar's.
    property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool keyboard: root.model.isKeyboardDebugEnabled
    // CervicalMonitoringSource: camera is 0, the earbuds 1.
    readonly property bool camera: root.model.selectedControlSource === 0
    readonly property HeadGameAirPodsCameraCorrection correction: root.model.airPodsCameraCorrection

    objectName: "starshipControlColumn"
    spacing: 10

    GameControlButton {
        m: root.m
        objectName: "cameraModeButton"
        titleKey: "切换视角"
        symbol: StarshipScreenRules.cameraModeIcon(root.model.cameraModeName)
        Layout.alignment: Qt.AlignRight
        onClicked: root.model.cycleCameraMode()
    }
    GameControlButton {
        m: root.m
        objectName: "cameraPreviewButton"
        visible: !root.keyboard && root.camera
        titleKey: root.model.showCameraPreview ? "隐藏摄像头预览" : "显示摄像头预览"
        symbol: root.model.showCameraPreview ? "video.fill" : "video.slash.fill"
        Layout.alignment: Qt.AlignRight
        onClicked: root.model.showCameraPreview = !root.model.showCameraPreview
    }
    GameControlButton {
        m: root.m
        objectName: "correctionToggleButton"
        visible: !root.keyboard && !root.camera
        titleKey: root.correction.isEnabled ? "关闭摄像头辅助纠偏" : "开启摄像头辅助纠偏"
        symbol: root.correction.isEnabled ? "video.fill" : "video.slash.fill"
        selected: root.correction.isEnabled
        Layout.alignment: Qt.AlignRight
        onClicked: root.correction.toggle()
    }
    GameControlButton {
        m: root.m
        objectName: "correctionPreviewButton"
        visible: !root.keyboard && !root.camera && root.correction.isRunning
        titleKey: root.correction.showPreview ? "隐藏摄像头预览" : "显示摄像头预览"
        symbol: root.correction.showPreview ? "eye.slash" : "eye"
        Layout.alignment: Qt.AlignRight
        onClicked: root.correction.showPreview = !root.correction.showPreview
    }
    GameControlButton {
        m: root.m
        objectName: "calibrateAirPodsButton"
        visible: !root.keyboard && !root.camera
        enabled: root.model.canCalibrateAirPods
        titleKey: "校准 AirPods"
        symbol: "scope"
        Layout.alignment: Qt.AlignRight
        onClicked: root.model.presentAirPodsCalibration()
    }
    MotionGameControlSourcePicker {
        m: root.m
        objectName: "controlSourcePicker"
        visible: !root.keyboard
        selectedSource: root.model.selectedControlSource
        Layout.alignment: Qt.AlignRight
        onSelect: function(source) { root.model.selectControlSourceValue(source) }
    }
}
