import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// Where Starship is played: the page fills the screen, the status bar and the control column lie over
// it, the camera preview sits under the status bar at the trailing side, and the game-over, camera
// permission, earbuds calibration and page failure overlays cover it when the run cannot simply go on.
// The screen holds no game logic: every control calls one operation of the model it is given, which
// lives as long as the screen. Each page failure retried builds a new page view (keyed by the model's
// renderer instance token). Pushed onto the main window's stack; its exit buttons pop it.
Item {
    id: root

    required property HeadControlledGameViewModel viewModel
    // The page view; offscreen tests, which have no web engine, pass a plain item.
    property Component sceneComponent: Component {
        StarshipWebSceneView {
            model: root.viewModel
        }
    }
    property real topStatusHeight: 0
    property real cameraPreviewWidth: 360
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The status bar and the control column, lowered where the screen has little room for them.
    readonly property real controlsM: StarshipScreenRules.statusBarMultiplier(root.m, root.width - 48, root.height)
    readonly property string navigationTitle: "头控星舰"
    readonly property bool previewAllowed: root.topStatusHeight > 0 && !root.viewModel.isGameOver
                                           && !root.viewModel.needsCameraPermission
                                           && !root.viewModel.showsAirPodsCalibration
                                           && !root.viewModel.hasWebRendererFailure
    readonly property bool showsCameraPreview: root.previewAllowed && !root.viewModel.isKeyboardDebugEnabled
                                               && root.viewModel.selectedControlSource === 0
                                               && root.viewModel.showCameraPreview && root.viewModel.hasTrackerSession
    readonly property bool showsCorrectionPreview: root.previewAllowed && !root.showsCameraPreview
                                                   && !root.viewModel.isKeyboardDebugEnabled
                                                   && root.viewModel.selectedControlSource === 1

    property Component toolbarContent: Component {
        CameraSelectorToolbarItem {
            objectName: "starshipCameraMenu"
            screen: root
            availableCameras: root.viewModel.availableCameras
            selectedCamera: root.viewModel.selectedCamera
            onSelect: function(cameraID) { root.viewModel.selectCameraByID(cameraID) }
            onRefresh: root.viewModel.refreshCameras()
        }
    }

    signal dismissRequested()

    objectName: "headControlledGameView"

    StackView.onRemoved: destroy()

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    // A new page view for each renderer instance token.
    function reloadSceneIfNeeded() {
        const token = root.viewModel.webRendererInstanceToken
        if (token === scene.token)
            return
        scene.token = token
        scene.active = false
        scene.active = true
    }

    Connections {
        target: root.viewModel
        function onStateChanged() { root.reloadSceneIfNeeded() }
    }

    Component.onCompleted: {
        scene.token = root.viewModel.webRendererInstanceToken
        scene.active = true
        root.viewModel.scheduleSessionStart()
    }
    Component.onDestruction: root.viewModel.scheduleSessionStop()

    StarshipHostSuspensionObserver {
        width: 0
        height: 0
        model: root.viewModel
    }

    GameKeyboardMonitorOverlay {
        anchors.fill: parent
        isEnabled: root.viewModel.isKeyboardDebugEnabled
        showsHint: false
        hint: "按住 WASD 或方向键操控星舰"
        onToggle: root.viewModel.toggleKeyboardDebug()
        onInput: function(frame) { root.viewModel.handleKeyboardFrame(frame) }
    }

    GameWristRestart {
        anchors.fill: parent
        controller: root.viewModel.wristRestart
        isPresented: root.viewModel.isGameOver
        onRestart: root.viewModel.restartGame()

        Loader {
            id: scene
            property int token: -1
            objectName: "starshipScene"
            anchors.fill: parent
            active: false
            sourceComponent: root.sceneComponent
        }

        // The preview sits just under the status bar (the stack's top padding and spacing), at the trailing
        // side, under the control column where the two meet.
        Item {
            id: previewSlot
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: root.topStatusHeight + 16 + 12
            anchors.rightMargin: 20
            // A loader keeps the size of the preview it no longer shows.
            readonly property real shownWidth: visible ? width : 0
            readonly property real shownHeight: visible ? height : 0
            visible: root.showsCameraPreview || root.showsCorrectionPreview
            width: childrenRect.width
            height: childrenRect.height

            Loader {
                objectName: "starshipCameraPreview"
                active: root.showsCameraPreview
                sourceComponent: Component {
                    GameResizableCameraPreview {
                        previewWidth: root.cameraPreviewWidth
                        // Narrower where the control column drawn at its narrowest is still too wide beside it.
                        maximumShownWidth: controlArea.width - 12 - controlColumn.narrowest
                        onPreviewWidthChanged: root.cameraPreviewWidth = previewWidth

                        GameBody2DCameraPreview {
                            anchors.fill: parent
                            previewSource: root.viewModel.trackerPreviewSource
                            frame: root.viewModel.bodyPreviewFrame
                        }
                    }
                }
            }
            Loader {
                objectName: "starshipCorrectionPreview"
                active: root.showsCorrectionPreview
                sourceComponent: Component {
                    HeadGameAirPodsCameraPreview {
                        correction: root.viewModel.airPodsCameraCorrection
                        contentPadding: 0
                    }
                }
            }
        }

        ColumnLayout {
            id: controlArea
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 16
            anchors.bottomMargin: 20
            spacing: 12

            StarshipStatusBar {
                id: statusBar
                model: root.viewModel
                m: root.controlsM
                Layout.fillWidth: true
                onHeightChanged: root.topStatusHeight = statusBar.height
                onExitRequested: root.dismiss()
            }
            Flickable {
                id: controls
                objectName: "starshipControlScroll"
                clip: true
                contentWidth: width
                contentHeight: Math.max(height, controlColumn.implicitHeight + 8)
                // Starts at the bottom, where the column sits.
                contentY: Math.max(0, contentHeight - height)
                // Leaves the preview under it to the mouse unless there is something to scroll.
                interactive: contentHeight > height
                // The camera preview lies under the top of this area at the trailing side: a column too tall
                // to stay below it stands beside it, the area ending at the preview's side so that nothing
                // scrolls under it, the scroll bar standing between the column and the preview.
                readonly property bool besidePreview: previewSlot.shownHeight > 0
                                                      && controlColumn.implicitHeight + 8 + previewSlot.shownHeight + 12 > height
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: besidePreview ? previewSlot.shownWidth : 0
                ScrollBar.vertical: ScrollBar {
                    policy: controls.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                StarshipControlColumn {
                    id: controlColumn
                    model: root.viewModel
                    largestM: root.controlsM
                    roomHeight: controls.height - 8
                    roomWidth: controlArea.width - 12 - previewSlot.shownWidth
                    previewHeight: previewSlot.shownHeight > 0 ? previewSlot.shownHeight + 12 : 0
                    anchors.right: parent.right
                    anchors.rightMargin: controls.besidePreview || controls.interactive ? 12 : 0
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                }
            }
        }

        GameOverOverlay {
            visible: root.viewModel.isGameOver
            anchors.fill: parent
            distance: root.viewModel.distanceTraveled
            reason: root.viewModel.gameOverReason
            collectedSupplies: root.viewModel.collectedSupplies
            missedSupplies: root.viewModel.missedSupplies
            totalSupplies: root.viewModel.totalSupplies
            fuel: root.viewModel.fuel
            stability: root.viewModel.stability
            circularRestart: true
            onRestart: root.viewModel.restartGame()
            onExit: root.dismiss()
        }
        GamePermissionOverlay {
            visible: root.viewModel.needsCameraPermission
            anchors.fill: parent
            status: root.viewModel.authorizationStatus
            message: L10n.tr(StarshipScreenRules.cameraPermissionMessageKey(root.viewModel.authorizationStatus)) + L10n.refresh
            onRequestPermission: root.viewModel.requestCameraPermission()
            onOpenSettings: root.viewModel.openCameraPrivacySettings()
        }
        HeadGameAirPodsCalibrationOverlay {
            visible: root.viewModel.showsAirPodsCalibration
            anchors.fill: parent
            correction: root.viewModel.airPodsCameraCorrection
            statusMessage: root.viewModel.airPodsStatusMessage
            canCalibrate: root.viewModel.canCalibrateAirPods
            permissionActionTitle: root.viewModel.airPodsPermissionActionTitle
            onCalibrate: root.viewModel.calibrateAirPodsIfPossible()
            onPermissionAction: root.viewModel.openAirPodsPermissionSettings()
            onUseCamera: root.viewModel.selectControlSourceValue(0)
        }
        GameWebRendererFailureOverlay {
            visible: root.viewModel.hasWebRendererFailure
            anchors.fill: parent
            onRetry: root.viewModel.retryWebRenderer()
            onExit: root.dismiss()
        }
    }

    HeadGameCameraCorrectionAlert {
        correction: root.viewModel.airPodsCameraCorrection
    }
}
