import QtQuick
import QtQuick.Controls
import Zadadur

// The head-game onboarding's stages as its model's setupStage names them: the choice of input, the
// earbuds calibration and the game's own tutorial page (page), with the way back over all of them.
Item {
    id: root

    required property HeadGameOnboardingViewModel viewModel
    // The tutorial page; loaded while the stage shows it and the game has not launched.
    property Component page: null
    property bool launched: false
    // The height of the screen's own actions beside the way back (a row along the top): the page starts
    // below them rather than scrolling under them.
    property real actionsHeight: 0
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal backRequested()

    objectName: "headGameOnboardingContent"
    visible: !root.launched

    MarathonControlSourceSetupView {
        objectName: "headGameSourceChooser"
        visible: root.viewModel.setupStage === "choosingControlSource"
        anchors.fill: parent
        // Below the way back, so that the cards never scroll under it.
        anchors.topMargin: backButton.y + backButton.height
        title: "选择操控方式"
        footerText: "选择后可在游戏中随时切换"
        cameraTitle: "摄像头操控"
        cameraSubtitle: "识别头部姿态"
        cameraButtonTitle: "使用摄像头"
        airPodsTitle: "AirPods 操控"
        airPodsSubtitle: "识别头部姿态"
        airPodsButtonTitle: "使用 AirPods"
        onChooseCamera: root.viewModel.selectControlSourceValue(0)
        onChooseAirPods: root.viewModel.selectControlSourceValue(1)
    }

    HeadGameAirPodsCalibrationSetupView {
        objectName: "headGameAirPodsStep"
        visible: root.viewModel.setupStage === "calibratingAirPods"
        anchors.fill: parent
        anchors.topMargin: backButton.y + backButton.height
        correction: root.viewModel.airPodsCameraCorrection
        status: root.viewModel.airPodsStatus
        canCalibrate: root.viewModel.canCalibrateAirPods
        permissionActionTitle: root.viewModel.airPodsPermissionActionTitle
        hasPermissionAction: root.viewModel.airPodsPermissionActionTitle.length > 0
        onPermissionAction: root.viewModel.openAirPodsPermissionSettings()
        onCalibrate: root.viewModel.calibrateAirPods()
    }

    Loader {
        objectName: "headGameIntroductionLoader"
        anchors.fill: parent
        anchors.topMargin: 2 * 12 + Math.max(backButton.height, root.actionsHeight)
        active: root.viewModel.setupStage === "onboarding" && !root.launched
        sourceComponent: root.page
        // After the stage change that showed the page has been handled.
        onLoaded: Qt.callLater(root.viewModel.startCameraTrackingIfNeeded)
    }

    Button {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        font.pixelSize: Math.round(15 * root.m)
        text: L10n.tr("返回") + L10n.refresh
        onClicked: root.backRequested()
    }
}
