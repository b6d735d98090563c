import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Zadadur

// The screen on which one follow-along level (Dance, Kung Fu, Work out) is played, over the level's
// model: the mirrored live camera while the player calibrates, the reference video in play, the overlay
// canvas, the controls, the combo flash, the draggable camera panel and, when needed, the permission
// cover and the error box. It is made for one level and destroyed on leaving: it starts the model when
// shown and stops it when destroyed. Sizes are fixed points.
Item {
    id: root

    // A DanceGameViewModel, KungFuGameViewModel or WorkoutGameViewModel.
    required property QtObject viewModel
    // The permission cover's message, a lookup key.
    property string permissionMessage

    // Centre of the camera panel as last dragged; undefined: the default corner.
    property var previewCenter
    property var dragStartCenter
    property string centerFlashText: ""

    readonly property bool calibrating: root.viewModel.isCalibrating
    readonly property point panelCenter: FollowAlongScreenRules.clampPanelCenter(
        root.previewCenter !== undefined ? root.previewCenter
                                         : FollowAlongScreenRules.defaultPanelCenter(Qt.size(root.width, root.height),
                                                                                     root.LayoutMirroring.enabled),
        Qt.size(root.width, root.height))

    signal exit()

    objectName: "followAlongGameView"

    function reportSize() {
        if (root.width <= 0 || root.height <= 0)
            return
        root.viewModel.overlaySize = Qt.size(root.width, root.height)
        root.viewModel.updateVideoContentRect()
        if (root.calibrating)
            root.viewModel.startCircleCenter = Qt.point(0.5 * root.width, 0.32 * root.height)
    }

    function selectedCameraEntry() {
        const cameras = root.viewModel.availableCameras
        for (let i = 0; i < cameras.length; ++i) {
            if (cameras[i].id === root.viewModel.selectedCameraId)
                return cameras[i]
        }
        return ({})
    }

    onWidthChanged: reportSize()
    onHeightChanged: reportSize()
    Component.onCompleted: {
        root.reportSize()
        root.viewModel.start()
    }
    Component.onDestruction: {
        if (root.viewModel)
            root.viewModel.stop()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The live camera while calibrating.
    VideoOutput {
        id: cameraOutput
        objectName: "calibrationCamera"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        visible: root.calibrating
    }

    // The reference video in play, letter-boxed on black. Qt 6.4's GStreamer player turns a file's
    // quarter turn the wrong way round: half a turn more stands the picture upright where the targets
    // are (its size was read with the file's own turn).
    VideoOutput {
        id: videoOutput
        objectName: "referenceVideo"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        orientation: root.viewModel.videoRotation % 180 === 0 ? 0 : 180
        visible: !root.calibrating && root.viewModel.isVideoReady
    }

    Binding {
        target: root.viewModel.player
        when: root.viewModel.player !== null
        property: "videoOutput"
        value: videoOutput
    }

    // One camera picture at a time: the full screen while calibrating, the panel in play.
    Binding {
        target: root.viewModel.previewSource
        property: "videoSink"
        value: root.calibrating ? cameraOutput.videoSink : (cameraPanel.visible ? panelOutput.videoSink : null)
    }

    FollowAlongOverlayCanvas {
        objectName: "overlayCanvas"
        anchors.fill: parent
        viewModel: root.viewModel
    }

    ColumnLayout {
        objectName: "gameHud"
        anchors.fill: parent
        spacing: 8

        // Two rows at either end rather than one row layout: that kept the widths of the previous
        // language after a switch and laid the score over the combo chip and the preview button.
        // Where the two don't fit side by side (the larger display sizes in a small window), the controls
        // stand below the score.
        Item {
            id: topBar
            objectName: "topBar"
            readonly property bool stacked: leadingItems.implicitWidth + trailingItems.implicitWidth + 16 > width
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 12
            implicitHeight: stacked ? leadingItems.implicitHeight + 8 + trailingItems.implicitHeight
                                    : Math.max(leadingItems.implicitHeight, trailingItems.implicitHeight)

            Row {
                id: leadingItems
                anchors.left: parent.left
                y: topBar.stacked ? 0 : (topBar.height - height) / 2
                spacing: 8

                // Room for the capsule's pulse and its spring's overshoot, so that it grows over nothing.
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: Math.ceil(scorePill.implicitWidth * scorePill.pulseRoom)
                    implicitHeight: scorePill.implicitHeight

                    FollowAlongScorePill {
                        id: scorePill
                        anchors.centerIn: parent
                        score: root.viewModel.score
                    }
                }

                Rectangle {
                    id: comboChip
                    objectName: "comboChip"
                    anchors.verticalCenter: parent.verticalCenter
                    property bool shown: false
                    function evaluate() {
                        shown = FollowAlongScreenRules.showsComboChip(root.viewModel.comboCount, root.viewModel.comboLastHit,
                                                                     root.viewModel.mediaTime())
                    }
                    // Grows in from its centre and shrinks away, fading.
                    visible: shown || opacity > 0
                    opacity: shown ? 1 : 0
                    scale: shown ? 1 : 0.00001
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    Behavior on scale { NumberAnimation { duration: 200 } }
                    implicitWidth: comboText.implicitWidth + 20
                    implicitHeight: comboText.implicitHeight + 12
                    radius: 10
                    color: Qt.rgba(0, 0, 0, 0.45)

                    Label {
                        id: comboText
                        objectName: "comboText"
                        anchors.centerIn: parent
                        text: L10n.format("COMBO ×%lld", [root.viewModel.comboCount]) + L10n.refresh
                        textFormat: Text.PlainText
                        color: "#ff9500"
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Connections {
                        target: root.viewModel
                        function onScoreChanged() { comboChip.evaluate() }
                    }
                    Timer {
                        interval: FollowAlongScreenRules.comboChipTickMilliseconds
                        repeat: true
                        running: root.viewModel.comboCount >= 3 || comboChip.shown
                        onTriggered: comboChip.evaluate()
                    }
                }
            }

            Row {
                id: trailingItems
                anchors.right: parent.right
                y: topBar.stacked ? leadingItems.height + 8 : (topBar.height - height) / 2
                spacing: 8

                CameraSelectorMenu {
                    objectName: "cameraMenu"
                    anchors.verticalCenter: parent.verticalCenter
                    availableCameras: root.viewModel.availableCameras
                    selectedCamera: { root.viewModel.selectedCameraId; return root.selectedCameraEntry() }
                    refreshTitle: "刷新摄像头列表"
                    isToolbarItem: false
                    onSelect: cameraID => root.viewModel.selectCamera(cameraID)
                    onRefresh: root.viewModel.refreshAvailableCameras()
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: scalingRow.implicitWidth + 20
                    implicitHeight: scalingRow.implicitHeight + 12
                    radius: 14
                    color: Qt.rgba(0, 0, 0, 0.35)

                    RowLayout {
                        id: scalingRow
                        anchors.centerIn: parent
                        spacing: 8
                        Label {
                            text: L10n.tr("缩放", "scaling switch") + L10n.refresh
                            color: "white"
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                        Switch {
                            id: scalingSwitch
                            objectName: "scalingSwitch"
                            checked: root.viewModel.isScalingEnabled
                            onToggled: {
                                root.viewModel.toggleScaling()
                                scalingSwitch.checked = Qt.binding(() => root.viewModel.isScalingEnabled)
                            }
                        }
                    }
                }

                AbstractButton {
                    id: previewButton
                    objectName: "previewButton"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: previewLabel.implicitWidth + 20
                    implicitHeight: previewLabel.implicitHeight + 12
                    onClicked: root.viewModel.showCameraPreview = !root.viewModel.showCameraPreview
                    background: Rectangle {
                        radius: 14
                        color: Qt.rgba(0, 0, 0, 0.35)
                    }
                    contentItem: Item {
                        RowLayout {
                            id: previewLabel
                            anchors.centerIn: parent
                            spacing: 6
                            SymbolIcon {
                                name: root.viewModel.showCameraPreview ? "video.fill" : "video.slash.fill"
                                color: "white"
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                            }
                            Label {
                                objectName: "previewButtonText"
                                text: (root.viewModel.showCameraPreview ? L10n.tr("隐藏预览") : L10n.tr("显示预览")) + L10n.refresh
                                color: "white"
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }

        Label {
            objectName: "banner"
            visible: root.viewModel.showBanner
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.maximumWidth: root.width - 32
            text: L10n.tr(root.viewModel.bannerMessage) + L10n.refresh
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 10
            background: Rectangle {
                radius: 14
                color: Qt.rgba(0, 0, 0, 0.55)
            }
        }

        Item { Layout.fillHeight: true }

        AbstractButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            padding: 16
            contentItem: SymbolIcon {
                implicitWidth: 28
                implicitHeight: 28
                name: "xmark.circle.fill"
                color: "white"
                opacity: 0.7
            }
            onClicked: {
                root.viewModel.stop()
                root.exit()
            }
        }
    }

    // Springs in from its centre; shrinks away easing out, keeping its last text while it goes.
    FollowAlongFlashText {
        id: comboFlash
        objectName: "comboFlash"
        readonly property bool shown: root.centerFlashText !== ""
        property string lastText: ""
        anchors.centerIn: parent
        text: shown ? root.centerFlashText : lastText
        onTextChanged: lastText = text
        visible: shown || opacity > 0
        opacity: shown ? 1 : 0
        scale: shown ? 1 : 0.00001
        Behavior on opacity {
            NumberAnimation { duration: comboFlash.shown ? 250 : 300; easing.type: Easing.OutQuad }
        }
        Behavior on scale {
            NumberAnimation {
                duration: comboFlash.shown ? 250 : 300
                easing.type: comboFlash.shown ? Easing.OutBack : Easing.OutQuad
            }
        }
    }

    // A combo milestone flashes "连击 ×n" for 0.8 s.
    property real flashedAt: root.viewModel.comboFlashAt ?? -1
    onFlashedAtChanged: {
        if (flashedAt < 0)
            return
        root.centerFlashText = L10n.format("连击 ×%lld", [root.viewModel.comboFlashValue])
        flashClear.schedule()
    }
    FollowAlongDelayedClear {
        id: flashClear
        delay: 800
        onDue: root.centerFlashText = ""
    }

    ColumnLayout {
        id: cameraPanel
        objectName: "cameraPanel"
        readonly property bool shown: root.viewModel.showCameraPreview && !root.calibrating
                                      && root.viewModel.previewSource.hasCapture
        // Fades in and out.
        visible: shown || opacity > 0
        opacity: shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        spacing: 6
        // Placed as 240 x 220: picture, caption and spacing.
        width: 240
        height: 220
        x: root.panelCenter.x - width / 2
        y: root.panelCenter.y - height / 2

        Label {
            text: L10n.tr("摄像头预览") + L10n.refresh
            color: "white"
            font.pixelSize: 12
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            background: Rectangle {
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.55)
            }
        }
        GameRoundedClip {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 180
            radius: 16
            strokeColor: Qt.rgba(1, 1, 1, 0.6)
            VideoOutput {
                id: panelOutput
                objectName: "panelCamera"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
            }
        }
        Item { Layout.fillHeight: true }

        DragHandler {
            objectName: "panelDrag"
            target: null
            dragThreshold: FollowAlongScreenRules.panelDragThreshold
            onActiveTranslationChanged: {
                if (!active)
                    return
                // A copy: a value read from a property stays bound to it.
                if (root.dragStartCenter === undefined)
                    root.dragStartCenter = Qt.point(root.panelCenter.x, root.panelCenter.y)
                root.previewCenter = FollowAlongScreenRules.clampPanelCenter(
                    Qt.point(root.dragStartCenter.x + activeTranslation.x, root.dragStartCenter.y + activeTranslation.y),
                    Qt.size(root.width, root.height))
            }
            onActiveChanged: {
                if (!active)
                    root.dragStartCenter = undefined
            }
        }
    }

    GamePermissionOverlay {
        anchors.fill: parent
        visible: root.viewModel.authorizationStatusName !== "authorized"
        status: root.viewModel.authorizationStatusName
        message: L10n.tr(root.permissionMessage) + L10n.refresh
        onRequestPermission: root.viewModel.requestCameraAccess()
        onOpenSettings: root.viewModel.openCameraPrivacySettings()
    }

    // A long level's recording takes seconds to read: the screen says so meanwhile.
    Rectangle {
        objectName: "poseLoading"
        anchors.centerIn: parent
        visible: root.viewModel.isLoadingPoseData && root.viewModel.errorMessage === ""
        width: loadingRow.implicitWidth + 48
        height: loadingRow.implicitHeight + 32
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.7)

        RowLayout {
            id: loadingRow
            anchors.centerIn: parent
            spacing: 12
            BusyIndicator {
                running: parent.parent.visible
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
            }
            Label {
                objectName: "poseLoadingText"
                text: L10n.tr("正在载入关卡…") + L10n.refresh
                color: "white"
                font.pixelSize: 15
            }
        }
    }

    Rectangle {
        objectName: "errorBox"
        anchors.centerIn: parent
        visible: root.viewModel.errorMessage !== ""
        width: errorColumn.width + 80
        height: errorColumn.implicitHeight + 80
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.85)

        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: errorColumn
            anchors.centerIn: parent
            // From the texts' own widths: the column's implicit width lagged a change of the message, and
            // the message then wrapped into a narrow column over the button.
            width: Math.min(Math.max(errorTitle.implicitWidth, errorText.implicitWidth, errorBackButton.implicitWidth),
                            root.width - 80)
            spacing: 16
            Label {
                id: errorTitle
                Layout.alignment: Qt.AlignHCenter
                text: L10n.tr("加载失败") + L10n.refresh
                color: "white"
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Label {
                id: errorText
                objectName: "errorText"
                Layout.fillWidth: true
                Layout.maximumWidth: root.width - 80
                text: root.viewModel.errorMessage
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Button {
                id: errorBackButton
                objectName: "errorBackButton"
                Layout.alignment: Qt.AlignHCenter
                highlighted: true
                text: L10n.tr("返回") + L10n.refresh
                onClicked: root.exit()
            }
        }
    }
}
