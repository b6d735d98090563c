import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The Ski game's screen: the ski page over the whole screen and, above it, the status card, the camera
// previews, the control column, the setup panels and the overlays, which keep at least the room of the
// status card and the control column and scroll where the screen is smaller. Everything it shows follows
// its model; the one state of its own is the camera previews' width, shared by both previews so a width
// dragged on one stays for the other. Pushed onto the main window's stack; leaving pops it.
Item {
    id: root

    required property SkiGameViewModel viewModel
    property real cameraPreviewWidth: 360
    // What draws the page; offscreen tests put a plain item here, the web engine needs a display.
    property Component pageLayer: Component {
        SkiWebSceneView {
            viewModel: root.viewModel
        }
    }
    readonly property Item pageItem: pageLoader.item

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property string navigationTitle: L10n.tr("Motion Skiing") + L10n.refresh
    readonly property bool usesCamera: viewModel.selectedControlSource === "camera"
    readonly property bool showsExitOnly: viewModel.isAwaitingCameraCalibration
    readonly property bool showsCameraArea: !viewModel.isGameOver && !viewModel.isKeyboardDebugEnabled
    readonly property bool showsBodyCamera: usesCamera && viewModel.setupStage === "playing"
    readonly property bool showsPreview: viewModel.showCameraPreview && viewModel.hasVideoCapture
    readonly property bool showsFullBodyPrompt: viewModel.isAwaitingCameraCalibration && !viewModel.needsCameraPermission
    // "chooser", "airPods" or "" by the setup stage.
    readonly property string setupPanel: viewModel.setupStage === "choosingControlSource" ? "chooser"
                                       : viewModel.setupStage === "waitingForAirPods"
                                         || viewModel.setupStage === "calibratingAirPods" ? "airPods" : ""

    property Component toolbarContent: Component {
        CameraSelectorToolbarItem {
            screen: root
            availableCameras: root.viewModel.availableCameras
            selectedCamera: root.viewModel.selectedCamera
            onSelect: cameraID => root.viewModel.selectCamera(cameraID)
            onRefresh: root.viewModel.refreshCameras()
        }
    }

    signal dismissRequested()

    // Screens are created for each opening and pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: destroy()

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    function directionSymbol(direction) {
        switch (direction) {
        case "Forward": return "figure.skiing.downhill"
        case "Left": return "arrow.left"
        case "Right": return "arrow.right"
        case "Up": return "arrow.up"
        case "Down": return "arrow.down"
        default: return "scope"
        }
    }

    Component.onCompleted: root.viewModel.scheduleAppear()
    Component.onDestruction: root.viewModel.scheduleDisappear()

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.viewModel.handleApplicationDidBecomeActive()
        }
    }

    GameKeyboardMonitor {
        isEnabled: root.viewModel.isKeyboardDebugEnabled
        onInput: frame => root.viewModel.handleKeyboard(frame)
    }

    // A close button: the white cross in a 60-point frame.
    component CloseButton: AbstractButton {
        id: close

        hoverEnabled: true
        padding: 0
        implicitWidth: Math.round(60 * root.m)
        implicitHeight: implicitWidth
        onClicked: root.dismiss()
        Accessible.name: L10n.tr("退出") + L10n.refresh
        background: Item {}
        contentItem: Item {
            SymbolIcon {
                anchors.centerIn: parent
                width: Math.round(30 * root.m)
                height: width
                name: "xmark.circle.fill"
                color: "white"
            }
        }
    }

    GameWristRestart {
        id: wristRestart
        objectName: "skiWristRestart"
        anchors.fill: parent
        controller: root.viewModel.wristRestart
        isPresented: root.viewModel.isGameOver
        webTarget: root.viewModel.crashRestartWebTarget
        onRestart: root.viewModel.restartRun()

        // 1. The page, made anew for each renderer instance.
        Loader {
            id: pageLoader
            objectName: "skiPageLayer"
            readonly property int token: root.viewModel.webRendererInstanceToken
            anchors.fill: parent
            sourceComponent: root.pageLayer
            onTokenChanged: {
                active = false
                active = true
            }
        }

        // Over the page, what the screen draws keeps the room of its status card and control column.
        GameScrollingFrame {
            id: layerFrame
            objectName: "skiFrame"
            anchors.fill: parent
            // A setup panel covers the whole screen and scrolls itself: it takes the part in sight.
            leastWidth: root.setupPanel === "" ? Math.round(400 * root.m) : 0
            // The right column whole, however tall its card wraps in a narrow screen, and the controls whole below
            // it: squeezed under a tall camera preview, they had no room left to be seen or scrolled to.
            leastHeight: Math.max(permission.visible ? permission.leastHeight : 0,
                                  failure.visible ? failure.leastHeight : 0,
                                  root.setupPanel === "" ? columnsHeight : 0)
            // Taken on a later turn: the columns' heights follow their widths, which the room sets.
            property real columnsHeight: 0
            function takeColumnsHeight() {
                columnsHeight = 2 * overlayColumn.anchors.margins + rightColumn.Layout.topMargin + rightColumn.implicitHeight
                        + overlayColumn.spacing + (root.viewModel.isKeyboardDebugEnabled ? 0 : controlColumn.implicitHeight + 8)
            }
            // The status card (or the exit button with the full-body prompt) and the controls stand at the
            // trailing side: a screen narrower than their room opens there, unless a panel over the whole
            // screen shows.
            opensAtTrailingSide: !permission.visible && !failure.visible && root.setupPanel === ""
            // The room across of the right column's texts: the part of the screen in sight.
            readonly property real columnRoom: Math.min(overlayColumn.width, shownWidth - 2 * overlayColumn.anchors.margins)

            // 2. The status card and the camera area at the top right, the control column at the lower right.
            ColumnLayout {
                id: overlayColumn
                objectName: "skiOverlayColumn"
                // Under a setup panel, which is opaque and takes the part in sight, nothing of it would be seen.
                visible: root.setupPanel === ""
                anchors.fill: parent
                anchors.margins: 20

                Column {
                    id: rightColumn
                    onImplicitHeightChanged: Qt.callLater(layerFrame.takeColumnsHeight)
                    Layout.onTopMarginChanged: Qt.callLater(layerFrame.takeColumnsHeight)
                    objectName: "skiRightColumn"
                    spacing: 12
                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    // Below the full-body prompt where that stands above it.
                    Layout.topMargin: fullBodyPrompt.visible && fullBodyPrompt.stacked
                                      ? Math.max(140, promptCard.height + spacing) : 140

                    Rectangle {
                        objectName: "skiExitButton"
                        visible: root.showsExitOnly
                        anchors.right: parent.right
                        width: exitOnly.width
                        height: exitOnly.height
                        radius: 12
                        color: Qt.rgba(0, 0, 0, 0.62)

                        CloseButton {
                            id: exitOnly
                            ToolTip.visible: hovered
                            ToolTip.delay: 600
                            ToolTip.text: L10n.tr("退出") + L10n.refresh
                        }
                    }

                    Rectangle {
                        id: statusCard
                        objectName: "skiStatusCard"
                        // The room of its texts beside the symbol and the close button, within the part of
                        // the screen in sight where the screen scrolls sideways. Where their smallest width has
                        // not that room, the symbol stands beside the title only, the status below both; never
                        // so little room that a word sticks out.
                        readonly property real symbolRoom: symbolCell.width + statusRow.spacing
                        readonly property real roomBesideClose: layerFrame.columnRoom - 28 - statusRow.spacing - statusClose.width
                        readonly property bool stacked: Math.max(statusTitle.floorWidth, detectionStatus.floorWidth)
                                                        > roomBesideClose - symbolRoom
                        readonly property real textRoom: stacked
                                                         ? Math.max(statusTitle.floorWidth + symbolRoom, detectionStatus.floorWidth,
                                                                    roomBesideClose)
                                                         : Math.max(statusTitle.floorWidth, detectionStatus.floorWidth,
                                                                    roomBesideClose - symbolRoom)
                        visible: !root.showsExitOnly
                        anchors.right: parent.right
                        width: statusRow.implicitWidth + 28
                        height: statusRow.implicitHeight + 20
                        radius: 14
                        color: Qt.rgba(0, 0, 0, 0.62)

                        Row {
                            id: statusRow
                            x: 14
                            y: 10
                            spacing: 12

                            Item {
                                id: symbolCell
                                visible: !statusCard.stacked
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.round(34 * root.m)
                                height: width

                                SymbolIcon {
                                    objectName: "skiDirectionSymbol"
                                    parent: statusCard.stacked ? stackedSymbolCell : symbolCell
                                    anchors.centerIn: parent
                                    width: Math.round(30 * root.m)
                                    height: width
                                    name: root.directionSymbol(root.viewModel.currentDirection)
                                    color: "yellow"
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 3

                                // A Column leaves its children where they are across: anchored, each starts on
                                // the reading side.
                                Row {
                                    anchors.left: parent.left
                                    spacing: statusRow.spacing

                                    Item {
                                        id: stackedSymbolCell
                                        visible: statusCard.stacked
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: symbolCell.width
                                        height: symbolCell.height
                                    }
                                    FittedText {
                                        id: statusTitle
                                        objectName: "skiStatusTitle"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: root.navigationTitle
                                        textFormat: Text.PlainText
                                        color: "white"
                                        designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.Bold })
                                        width: Math.min(Math.ceil(widestLine) + 1,
                                                        statusCard.textRoom - (statusCard.stacked ? statusCard.symbolRoom : 0))
                                    }
                                }
                                // At most 460 points wide, and within the card's room: a longer status
                                // shrinks, then wraps between words.
                                FittedText {
                                    id: detectionStatus
                                    objectName: "skiDetectionStatus"
                                    anchors.left: parent.left
                                    text: root.viewModel.detectionStatus
                                    textFormat: Text.PlainText
                                    color: Qt.rgba(1, 1, 1, 0.75)
                                    designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.Medium })
                                    width: Math.min(Math.ceil(widestLine), 460, statusCard.textRoom)
                                }
                            }
                            CloseButton {
                                id: statusClose
                                objectName: "skiStatusCloseButton"
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }

                    // The camera area. A caption longer than the part of the screen in sight shrinks, then wraps
                    // between words.
                    FittedText {
                        objectName: "skiCameraCaption"
                        visible: root.showsCameraArea && root.showsBodyCamera && !root.showsExitOnly
                        anchors.right: parent.right
                        width: Math.max(floorWidth, Math.min(Math.ceil(widestLine), layerFrame.columnRoom))
                        text: L10n.tr("2D 人体姿态 · 转身转向 · 完全下蹲") + L10n.refresh
                        textFormat: Text.PlainText
                        color: "white"
                        designFont: Qt.font({ pixelSize: Math.round(20 * root.m) })
                        horizontalAlignment: Text.AlignRight
                    }
                    Loader {
                        id: cameraPreview
                        objectName: "skiCameraPreview"
                        active: root.showsCameraArea && root.showsPreview
                        // An unloaded preview keeps its last size: it would hold the column's room from the controls.
                        visible: item !== null
                        anchors.right: parent.right
                        sourceComponent: root.showsBodyCamera ? bodyPreview : mirroredPreview
                    }
                }

                Flickable {
                    id: controls
                    objectName: "skiControlColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentWidth: width
                    contentHeight: Math.max(height, controlColumn.implicitHeight + 8)
                    boundsBehavior: Flickable.StopAtBounds
                    // Starts at the bottom, where the controls sit.
                    onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: controlColumn
                        visible: !root.viewModel.isKeyboardDebugEnabled
                        onImplicitHeightChanged: Qt.callLater(layerFrame.takeColumnsHeight)
                        onVisibleChanged: Qt.callLater(layerFrame.takeColumnsHeight)
                        Component.onCompleted: Qt.callLater(layerFrame.takeColumnsHeight)
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        spacing: 10

                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "skiSwapDirectionButton"
                            visible: root.usesCamera
                            anchors.right: parent.right
                            titleKey: "交换方向"
                            symbol: "arrow.left.and.right"
                            selected: root.viewModel.isBodyControlMirrored
                            onClicked: root.viewModel.toggleBodyControlMirroring()
                        }
                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "skiCameraPreviewButton"
                            visible: root.usesCamera
                            anchors.right: parent.right
                            titleKey: root.viewModel.showCameraPreview ? "隐藏摄像头预览" : "显示摄像头预览"
                            symbol: root.viewModel.showCameraPreview ? "video.slash.fill" : "video.fill"
                            onClicked: root.viewModel.toggleCameraPreview()
                        }
                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "skiCameraCorrectionButton"
                            visible: !root.usesCamera
                            anchors.right: parent.right
                            titleKey: root.viewModel.isAirPodsCameraCorrectionEnabled ? "关闭摄像头辅助纠偏"
                                                                                      : "开启摄像头辅助纠偏"
                            symbol: "video.fill"
                            selected: root.viewModel.isAirPodsCameraCorrectionEnabled
                            onClicked: root.viewModel.toggleCameraCorrection()
                        }
                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "skiCalibrateAirPodsButton"
                            visible: !root.usesCamera
                            enabled: root.viewModel.canCalibrateAirPods
                            disabledOpacity: 0.45
                            anchors.right: parent.right
                            titleKey: "校准 AirPods"
                            symbol: "scope"
                            onClicked: root.viewModel.recalibrateAirPods()
                        }
                        Rectangle {
                            objectName: "skiCorrectionCameraRow"
                            visible: !root.usesCamera && root.viewModel.isAirPodsCameraCorrectionEnabled
                            anchors.right: parent.right
                            width: correctionRow.implicitWidth + 20
                            height: correctionRow.implicitHeight + 20
                            radius: 12
                            color: Qt.rgba(0, 0, 0, 0.65)

                            Row {
                                id: correctionRow
                                x: 10
                                y: 10
                                spacing: 8

                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: L10n.tr("选择纠偏摄像头") + L10n.refresh
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font.pixelSize: Math.round(20 * root.m)
                                    font.weight: Font.DemiBold
                                }
                                CameraSelectorMenu {
                                    objectName: "skiCorrectionCameraMenu"
                                    anchors.verticalCenter: parent.verticalCenter
                                    availableCameras: root.viewModel.availableCameras
                                    selectedCamera: root.viewModel.selectedCamera
                                    refreshTitle: "刷新摄像头列表"
                                    isToolbarItem: false
                                    onSelect: cameraID => root.viewModel.selectCamera(cameraID)
                                    onRefresh: root.viewModel.refreshCameras()
                                }
                            }
                        }
                        MotionGameControlSourcePicker {
                            objectName: "skiSourcePicker"
                            anchors.right: parent.right
                            selectedSource: root.viewModel.controlSource
                            onSelect: source => root.viewModel.switchControlSourceValue(source)
                        }
                    }
                }
            }

            // 3. The full-body prompt of the camera control; it takes no mouse input. It stands in the middle of
            // the part of the screen in sight, beside the right column (the exit button and the camera preview),
            // never over it. Where it cannot stand beside the column, it stands above it, across the part in
            // sight, in two lines where it can, shrinking to its 1× size before it wraps further.
            Item {
                id: fullBodyPrompt
                objectName: "skiFullBodyPrompt"
                readonly property real margin: overlayColumn.anchors.margins
                readonly property real shownRoom: Math.min(parent.width, layerFrame.shownWidth)
                readonly property real besideMargin: 40
                // Beside the column, its text needs the room of its longest word at the size it shrinks to there.
                readonly property bool stacked: shownRoom - rightColumn.width - 2 * margin - 2 * besideMargin - 48
                                                < Math.ceil(TextFit.longestWordWidth(promptText.text, besideFloorFont)) + 1
                readonly property font besideFloorFont: Qt.font({ pixelSize: Math.floor(promptText.designPixelSize * 0.7),
                                                                  weight: Font.DemiBold })
                visible: root.showsFullBodyPrompt
                enabled: false
                anchors.right: parent.right
                anchors.rightMargin: stacked ? 0 : rightColumn.width + 2 * margin
                anchors.top: parent.top
                width: shownRoom - anchors.rightMargin
                height: stacked ? promptCard.height + 2 * margin : Math.min(parent.height, layerFrame.shownHeight)

                Rectangle {
                    id: promptCard
                    objectName: "skiFullBodyPromptCard"
                    readonly property real sideMargin: fullBodyPrompt.stacked ? fullBodyPrompt.margin : fullBodyPrompt.besideMargin
                    anchors.centerIn: parent
                    width: Math.min(Math.ceil(promptText.widestLine), parent.width - 2 * sideMargin - 48) + 48
                    height: promptText.height + 48
                    radius: 16
                    color: Qt.rgba(0, 0, 0, 0.6)

                    FittedText {
                        id: promptText
                        x: 24
                        y: 24
                        width: parent.width - 48
                        text: L10n.tr("请站在摄像头前，确保全身都在画面内。") + L10n.refresh
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        color: "white"
                        designFont: Qt.font({ pixelSize: Math.round(30 * root.m), weight: Font.DemiBold })
                        minimumScale: fullBodyPrompt.stacked ? MonitoringViewRules.fittedTextFloor(root.m) : 0.7
                        fitLines: fullBodyPrompt.stacked ? 2 : 1
                    }
                }
            }

            // 4. Camera access.
            SkiCameraPermissionOverlay {
                id: permission
                shownWidth: layerFrame.shownWidth
                objectName: "skiCameraPermission"
                visible: root.viewModel.needsCameraPermission
                anchors.fill: parent
                statusName: root.viewModel.authorizationStatusName
                message: root.viewModel.cameraPermissionText
                onRequest: root.viewModel.requestCameraAccess()
                onOpenSettings: root.viewModel.openCameraPrivacySettings()
                onUseAirPods: root.viewModel.switchControlSource("airPods")
            }

            // 5. The setup panel of the stage.
            MarathonControlSourceSetupView {
                objectName: "skiSourceChooser"
                visible: root.setupPanel === "chooser"
                showsBackButton: true
                onBack: root.dismiss()
                anchors.fill: parent
                title: "选择操控方式"
                footerText: "选择操控方式，完成校准后开始滑雪"
                cameraTitle: "摄像头操控"
                cameraSubtitle: "转动上半身转向 · 跳跃 · 完全下蹲"
                cameraButtonTitle: "使用摄像头"
                airPodsTitle: "AirPods 操控"
                airPodsSubtitle: "侧倾转向 · 抬头跳跃 · 低头蹲滑"
                airPodsButtonTitle: "使用 AirPods"
                onChooseCamera: root.viewModel.chooseControlSource("camera")
                onChooseAirPods: root.viewModel.chooseControlSource("airPods")
            }
            MarathonAirPodsCalibrationSetupView {
                objectName: "skiAirPodsCalibration"
                visible: root.setupPanel === "airPods"
                showsBackButton: true
                onBack: root.dismiss()
                anchors.fill: parent
                status: root.viewModel.airPodsStatus
                canCalibrate: root.viewModel.canCalibrateAirPods
                isCameraCorrectionEnabled: root.viewModel.isAirPodsCameraCorrectionEnabled
                showsCameraCorrection: true
                statusMessage: root.viewModel.airPodsStatusKey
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
                onToggleCameraCorrection: root.viewModel.toggleCameraCorrection()
                onPermissionAction: root.viewModel.openAirPodsPrivacySettings()
                onCalibrate: root.viewModel.calibrateAirPods()
            }

            // 6. A failed page, over everything.
            SkiRendererFailureOverlay {
                id: failure
                shownWidth: layerFrame.shownWidth
                objectName: "skiRendererFailure"
                visible: root.viewModel.hasWebRendererFailure
                anchors.fill: parent
                onRetry: root.viewModel.retryRenderer()
                onExit: root.dismiss()
            }
        }
    }

    Component {
        id: bodyPreview
        GameResizableCameraPreview {
            objectName: "skiBodyPreview"
            previewWidth: root.cameraPreviewWidth
            onPreviewWidthChanged: root.cameraPreviewWidth = previewWidth
            GameBody2DCameraPreview {
                anchors.fill: parent
                previewSource: root.viewModel.previewSource
                frame: root.viewModel.body2DFrame
            }
        }
    }
    Component {
        id: mirroredPreview
        GameResizableCameraPreview {
            objectName: "skiMirroredPreview"
            previewWidth: root.cameraPreviewWidth
            onPreviewWidthChanged: root.cameraPreviewWidth = previewWidth
            GameMirroredCameraPreview {
                anchors.fill: parent
                previewSource: root.viewModel.previewSource
            }
        }
    }
}
