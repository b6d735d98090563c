import QtQuick
import QtQuick.Controls
import Zadadur

// The Starship control column at the bottom right: the camera-mode switch; then, without the debug
// keyboard, the camera-preview switch (camera control) or the correction's switches and the calibrate
// button (earbuds control), and the control-source picker, at the trailing side. Where they do not fit
// under each other in the height they have, they stand side by side in rows within the width they have,
// as few rows as that width allows.
Flow {
    id: root

    property real roomHeight: Infinity
    property real roomWidth: Infinity
    readonly property var shownControls: {
        const shown = []
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                shown.push(children[i])
        }
        return shown
    }
    readonly property real widest: Math.max(0, ...shownControls.map(control => control.implicitWidth))
    readonly property real columnHeight: shownControls.reduce((sum, control) => sum + control.implicitHeight, 0)
                                         + Math.max(0, shownControls.length - 1) * spacing
    // The widest row and the number of rows, filling each row in turn within the width there is.
    readonly property var rowsInRoom: {
        let widestRow = 0
        let rows = 0
        let row = -1
        for (const control of shownControls) {
            if (row < 0 || row + spacing + control.implicitWidth > roomWidth) {
                rows += 1
                row = control.implicitWidth
            } else {
                row += spacing + control.implicitWidth
            }
            widestRow = Math.max(widestRow, row)
        }
        return { width: widestRow, count: rows }
    }
    readonly property bool flows: columnHeight > roomHeight && rowsInRoom.count < shownControls.length

    required property HeadControlledGameViewModel model
    // Its controls' multiplier: the screen's status bar's.
    property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool keyboard: root.model.isKeyboardDebugEnabled
    // CervicalMonitoringSource: camera is 0, the earbuds 1.
    readonly property bool camera: root.model.selectedControlSource === 0
    readonly property HeadGameAirPodsCameraCorrection correction: root.model.airPodsCameraCorrection

    objectName: "starshipControlColumn"
    width: flows ? rowsInRoom.width : widest
    // Its rows stand at the trailing side.
    layoutDirection: Qt.RightToLeft
    spacing: 10

    GameControlButton {
        m: root.m
        objectName: "cameraModeButton"
        titleKey: "切换视角"
        symbol: StarshipScreenRules.cameraModeIcon(root.model.cameraModeName)
        onClicked: root.model.cycleCameraMode()
    }
    GameControlButton {
        m: root.m
        objectName: "cameraPreviewButton"
        visible: !root.keyboard && root.camera
        titleKey: root.model.showCameraPreview ? "隐藏摄像头预览" : "显示摄像头预览"
        symbol: root.model.showCameraPreview ? "video.fill" : "video.slash.fill"
        onClicked: root.model.showCameraPreview = !root.model.showCameraPreview
    }
    GameControlButton {
        m: root.m
        objectName: "correctionToggleButton"
        visible: !root.keyboard && !root.camera
        titleKey: root.correction.isEnabled ? "关闭摄像头辅助纠偏" : "开启摄像头辅助纠偏"
        symbol: root.correction.isEnabled ? "video.fill" : "video.slash.fill"
        selected: root.correction.isEnabled
        onClicked: root.correction.toggle()
    }
    GameControlButton {
        m: root.m
        objectName: "correctionPreviewButton"
        visible: !root.keyboard && !root.camera && root.correction.isRunning
        titleKey: root.correction.showPreview ? "隐藏摄像头预览" : "显示摄像头预览"
        symbol: root.correction.showPreview ? "eye.slash" : "eye"
        onClicked: root.correction.showPreview = !root.correction.showPreview
    }
    GameControlButton {
        m: root.m
        objectName: "calibrateAirPodsButton"
        visible: !root.keyboard && !root.camera
        enabled: root.model.canCalibrateAirPods
        titleKey: "校准 AirPods"
        symbol: "scope"
        onClicked: root.model.presentAirPodsCalibration()
    }
    MotionGameControlSourcePicker {
        m: root.m
        objectName: "controlSourcePicker"
        visible: !root.keyboard
        selectedSource: root.model.selectedControlSource
        onSelect: function(source) { root.model.selectControlSourceValue(source) }
    }
}
