import QtQuick
import QtQuick.Controls
import Zadadur

// The Marathon runner screen, back to front: the runner page over the whole screen; the column of the
// head-up display, the camera preview and the in-game controls; the game-over and camera-permission
// cards; the setup step of the model's stage; the page-failure overlay over everything. All but the page
// keep at least the room of the end card and scroll where the screen is smaller. Around them the
// raise-your-wrist restart, the camera menu of the window's toolbar and the debug keyboard (without its
// strip). Everything follows the model it is given, which lives as long as the screen; the one state of
// its own is the preview's width. Each renderer retry builds a new page view (keyed by the model's
// renderer instance token). Pushed onto the main window's stack; leaving pops it.
Item {
    id: root

    required property MarathonRunnerGameViewModel viewModel
    property real cameraPreviewWidth: 360
    property bool leaving: false
    // What draws the page; offscreen tests put a plain item here, the web engine needs a display.
    property Component pageLayer: Component {
        MarathonRunnerWebSceneView {
            viewModel: root.viewModel
        }
    }
    readonly property Item pageItem: pageLoader.item

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property string navigationTitle: "zavir"
    // A failed run waits for the page's rescue presentation; a finished marathon ends at once.
    readonly property bool showsGameOver: viewModel.isGameOver
                                          && (viewModel.isRunCompleted || viewModel.isRescuePresentationComplete)
    readonly property bool usesAirPods: viewModel.selectedControlSource === "airPods"
    readonly property bool showsCameraPreview: !viewModel.isGameOver && !viewModel.isKeyboardDebugEnabled
                                               && viewModel.showCameraPreview && viewModel.hasVideoCapture
    // "chooser", "airPods" or "" by the setup stage.
    readonly property string setupPanel: viewModel.setupStage === "choosingControlSource" ? "chooser"
                                       : viewModel.setupStage === "waitingForAirPods"
                                         || viewModel.setupStage === "calibratingAirPods" ? "airPods" : ""

    property Component toolbarContent: Component {
        CameraSelectorToolbarItem {
            objectName: "marathonCameraMenu"
            screen: root
            availableCameras: root.viewModel.availableCameras
            selectedCamera: root.viewModel.selectedCamera
            onSelect: cameraID => root.viewModel.selectCamera(cameraID)
            onRefresh: root.viewModel.refreshAvailableCameras()
        }
    }

    signal dismissRequested()

    objectName: "marathonRunnerGameView"

    // The stop is queued by the model, so a quick return to the screen still finds it prepared.
    // The page goes first, while every binding here still resolves: its coordinator's teardown reports
    // to the model, and a sibling left standing while the screen is deleted reads a screen already gone.
    StackView.onRemoved: {
        root.leaving = true
        pageLoader.active = false
        root.viewModel.scheduleSessionStop()
        destroy()
    }

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    function cueSymbol(cue) {
        switch (cue) {
        case "turnLeft": return "arrow.left"
        case "turnRight": return "arrow.right"
        case "jump": return "arrow.up"
        case "crouch": return "arrow.down"
        default: return "figure.run"
        }
    }

    function cueColor(cue) {
        switch (cue) {
        case "turnLeft": return "cyan"
        case "turnRight": return "#00c7be" // mint
        case "jump": return "yellow"
        case "crouch": return "orange"
        default: return "white"
        }
    }

    Component.onCompleted: root.viewModel.scheduleControlChoicePreparation()

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.viewModel.handleApplicationDidBecomeActive()
        }
    }

    // Its strip (hint and keyboard-mode button) is not drawn on this screen.
    GameKeyboardMonitor {
        isEnabled: root.viewModel.isKeyboardDebugEnabled
        onInput: frame => root.viewModel.handleKeyboardFrame(frame)
    }

    // One figure of the HUD: the title with its symbol over the value and its unit. At its ideal width
    // unless the narrow layout gives it a width (see the metrics); a longer title shrinks (the four
    // alike), then wraps between words. The titles take one height so that the values line up.
    component Metric: Column {
        id: metric

        property string title
        property string symbol
        property string value
        property string unit
        // The narrow layout's width; negative for the ideal width.
        property real givenWidth: -1
        // The height of the tallest title of the row; negative for the metric's own.
        property real titleAreaHeight: -1
        readonly property string accessibleValue: metric.unit.length > 0 ? metric.value + " " + metric.unit
                                                                         : metric.value
        readonly property real symbolWidth: Math.round(20 * root.m)
        readonly property real valueWidth: valueRow.implicitWidth
        readonly property real naturalWidth: Math.max(100, symbolWidth + 6 + Math.ceil(titleLabel.widestLine),
                                                      valueWidth)
        readonly property real leastWidth: {
            let longestWord = 0
            for (const word of metric.title.split(/\s+/))
                longestWord = Math.max(longestWord, titleMetrics.advanceWidth(word))
            return Math.max(valueWidth, symbolWidth + 6 + Math.ceil(longestWord * titleLabel.minimumScale) + 1)
        }
        readonly property real titleRowHeight: titleRow.implicitHeight

        width: metric.givenWidth >= 0 ? metric.givenWidth : metric.naturalWidth
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: metric.title
        Accessible.description: metric.accessibleValue

        FontMetrics {
            id: titleMetrics
            font: titleLabel.designFont
        }

        Row {
            id: titleRow
            height: metric.titleAreaHeight >= 0 ? metric.titleAreaHeight : implicitHeight
            spacing: 6

            SymbolIcon {
                // Beside the title's first line.
                y: Math.max(0, (titleLabel.height / Math.max(1, titleLabel.lineCount) - height) / 2)
                width: metric.symbolWidth
                height: width
                name: metric.symbol
                color: Qt.rgba(1, 1, 1, 0.8)
            }
            FittedText {
                id: titleLabel
                width: metric.width - metric.symbolWidth - 6
                text: metric.title
                fitGroup: metricTitlesFit
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
                Accessible.ignored: true
            }
        }
        // A Column leaves its children where they are across: anchored, the value starts on the reading side.
        Row {
            id: valueRow
            anchors.left: parent.left
            spacing: 4

            Label {
                id: valueLabel
                objectName: "metricValue"
                text: metric.value
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.tabularDigitsFamily
                font.pixelSize: Math.round(36 * root.m)
                font.bold: true
                Accessible.ignored: true
            }
            Label {
                visible: metric.unit.length > 0
                anchors.baseline: valueLabel.baseline
                text: metric.unit
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Math.round(20 * root.m)
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }

    // The HUD's status lines (what the camera sees, the run's message) are drawn at one size, and so are
    // the figures' titles.
    FitGroup {
        id: statusLinesFit
    }
    FitGroup {
        id: metricTitlesFit
    }

    // A line of the HUD's text block: a longer text shrinks, then wraps between words; never cut.
    component HudText: FittedText {
        property int weight: Font.Normal

        textFormat: Text.PlainText
        designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: weight })
    }

    GameWristRestart {
        id: wristRestart
        objectName: "marathonWristRestart"
        anchors.fill: parent
        controller: root.viewModel.wristRestart
        isPresented: root.showsGameOver
        onRestart: root.viewModel.restartRun()

        // 1. The page, made anew for each renderer instance.
        Loader {
            id: pageLoader
            objectName: "marathonPageLayer"
            readonly property double token: root.viewModel.webRendererInstanceToken
            anchors.fill: parent
            sourceComponent: root.pageLayer
            onTokenChanged: {
                active = false
                active = !root.leaving
            }
        }

        // Over the page, what the screen draws keeps the room of its widest card.
        GameScrollingFrame {
            id: layerFrame
            objectName: "marathonFrame"
            anchors.fill: parent
            leastWidth: Math.round(400 * root.m)
            leastHeight: Math.max(gameOver.visible ? gameOver.implicitHeight + 32 : 0,
                                  permission.visible ? permission.implicitHeight + 32 : 0,
                                  failure.visible ? failure.leastHeight : 0,
                                  hudColumn.visible && !gameOver.visible && !permission.visible ? hudColumn.leastHeight : 0)

            // 2. The HUD, the camera preview and the controls, all hidden under a setup step. The controls
            // stand under the preview where they fit under it at the width the player chose, else beside it
            // on its leading side, from the panel down, the preview narrowing (not below 160) to leave the
            // widest of them that cannot shrink its width.
            Item {
                id: hudColumn
                objectName: "marathonHudColumn"
                readonly property real spacing: 12
                // With the whole run information shown and the preview at the chosen width.
                readonly property real roomBelowPreview: height - Math.max(runInfo.height, closeButton.height) - 30 - spacing
                                                         - GameCameraPreviewRules.cardHeight(root.cameraPreviewWidth) - spacing
                readonly property real previewRoomBesideControls: width - controlColumn.leastWidth - spacing
                readonly property bool controlsBesidePreview: previewRow.visible
                                                              && controlColumn.implicitHeight + 8 > roomBelowPreview
                                                              && previewRoomBesideControls >= 160
                readonly property real roomBesidePreview: width - previewRow.width - spacing
                // The height of what stands under the panel and stays in sight: the preview, the controls
                // beside it, or the controls alone.
                readonly property real controlsHeight: controls.visible ? controlColumn.implicitHeight + 8 : 0
                readonly property real underPanelHeight: !previewRow.visible ? controlsHeight
                                                       : controlsBesidePreview ? Math.max(previewRow.height, controlsHeight)
                                                       : previewRow.height
                // The panel keeps at least its first row (the action tile and the texts beside it); where the
                // window is lower than that, the screen scrolls (unless a card lies over the HUD: then the
                // card's height decides).
                readonly property real leastHeight: 16 + 20 + 30 + Math.min(runInfo.height, Math.max(closeButton.height, statusGroup.height))
                                                    + (underPanelHeight > 0 ? spacing + underPanelHeight : 0)
                x: 24
                y: 16
                width: parent.width - 48
                height: parent.height - 16 - 20
                visible: root.setupPanel === ""

                Rectangle {
                    id: hudPanel
                    objectName: "marathonHudPanel"
                    width: parent.width
                    height: Math.max(runInfoScroll.height, closeButton.height) + 30
                    radius: 16
                    color: Qt.rgba(0, 0, 0, 0.62)

                    // A run information taller than the screen leaves room for (long texts in a small window)
                    // scrolls inside the panel.
                    Flickable {
                        id: runInfoScroll
                        objectName: "marathonRunInfoScroll"
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        y: 15
                        width: runInfo.width
                        // The camera preview under the panel, and the controls beside it or in its place, stay in
                        // sight: the run information scrolls first.
                        height: Math.min(runInfo.height, Math.max(0, hudColumn.height - 30
                                                                  - (hudColumn.underPanelHeight > 0
                                                                     ? hudColumn.underPanelHeight + hudColumn.spacing : 0)))
                        contentWidth: width
                        contentHeight: runInfo.height
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        clip: interactive
                        // Shown whenever it scrolls, in the gap before the close button, so that the rows
                        // below are known to be there.
                        ScrollBar.vertical: ScrollBar {
                            objectName: "marathonRunInfoScrollBar"
                            parent: hudPanel
                            anchors.left: runInfoScroll.right
                            anchors.leftMargin: 4
                            anchors.top: runInfoScroll.top
                            anchors.bottom: runInfoScroll.bottom
                            policy: runInfoScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                        }
                    }

                    Item {
                        id: runInfo
                        objectName: "marathonRunInfo"
                        parent: runInfoScroll.contentItem
                        // The wide row (status at 440 points, a spacer, the metrics at their own width) when it
                        // fits; the metrics' width never depends on the choice, so the choice cannot loop.
                        // The status keeps 440 points beside the action tile as drawn at the multiplier 1, the
                        // tile taking what it grows by on top.
                        readonly property real wideStatusWidth: 440 - 86 + actionTile.width
                        readonly property real wideWidth: wideStatusWidth + 28 + metrics.naturalWidth
                        readonly property bool isWide: wideWidth <= width
                        anchors.left: parent.left
                        width: hudPanel.width - 36 - 20 - closeButton.width
                        height: isWide ? Math.max(statusGroup.height, metrics.height)
                                       : statusGroup.height + 18 + metrics.height

                        Row {
                            id: statusGroup
                            objectName: "marathonStatusGroup"
                            readonly property real available: runInfo.isWide ? runInfo.wideStatusWidth : runInfo.width
                            anchors.left: parent.left
                            y: runInfo.isWide ? (runInfo.height - height) / 2 : 0
                            spacing: 16

                            // Its frames grow with the display multiplier, as the symbol and label in them do; a
                            // label longer than the tile is wide shrinks, then wraps between words and the tile
                            // grows to hold it.
                            Rectangle {
                                id: actionTile
                                objectName: "marathonActionTile"
                                width: Math.round(86 * root.m)
                                height: Math.max(Math.round(82 * root.m), tileContent.implicitHeight + 8)
                                radius: 12
                                color: Qt.rgba(1, 1, 1, 0.1)

                                Column {
                                    id: tileContent
                                    anchors.centerIn: parent
                                    spacing: 8

                                    Item {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: Math.round(62 * root.m)
                                        height: Math.round(46 * root.m)

                                        SymbolIcon {
                                            objectName: "marathonCueSymbol"
                                            anchors.centerIn: parent
                                            width: Math.round(34 * root.m)
                                            height: width
                                            name: root.cueSymbol(root.viewModel.upcomingTrackCueName)
                                            color: root.cueColor(root.viewModel.upcomingTrackCueName)
                                        }
                                    }
                                    FittedText {
                                        objectName: "marathonDirectionLabel"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: actionTile.width - 6
                                        text: root.viewModel.directionLabel
                                        textFormat: Text.PlainText
                                        color: Qt.rgba(1, 1, 1, 0.82)
                                        designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
                                        minimumScale: 0.72
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                }
                            }
                            Column {
                                objectName: "marathonTextBlock"
                                width: Math.max(0, statusGroup.available - actionTile.width - 16)
                                spacing: 6

                                Row {
                                    anchors.left: parent.left
                                    spacing: 12

                                    Label {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: L10n.tr("zavir") + L10n.refresh
                                        textFormat: Text.PlainText
                                        color: "white"
                                        font.pixelSize: Math.round(22 * root.m)
                                        font.bold: true
                                    }
                                    Label {
                                        objectName: "marathonRunStateTag"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: root.viewModel.runStateTag
                                        textFormat: Text.PlainText
                                        color: Qt.rgba(1, 1, 1, 0.75)
                                        font.pixelSize: Math.round(20 * root.m)
                                        font.bold: true
                                        font.family: "monospace"
                                    }
                                }
                                HudText {
                                    objectName: "marathonCueHint"
                                    width: parent.width
                                    text: root.viewModel.trackCueHint
                                    color: Qt.rgba(1, 1, 1, 0.95)
                                    weight: Font.DemiBold
                                }
                                HudText {
                                    objectName: "marathonDetectionStatus"
                                    width: parent.width
                                    text: root.viewModel.detectionStatus
                                    fitGroup: statusLinesFit
                                    color: Qt.rgba(1, 1, 1, 0.78)
                                    weight: Font.Medium
                                }
                                HudText {
                                    objectName: "marathonStatusMessage"
                                    visible: text.length > 0
                                    width: parent.width
                                    text: root.viewModel.statusMessage
                                    fitGroup: statusLinesFit
                                    color: Qt.rgba(1, 1, 1, 0.72)
                                    weight: Font.Medium
                                }
                            }
                        }

                        // In the narrow layout the row is shared out: each metric gets the room of its value and of
                        // its title's longest word at the smallest size, plus an even share of what is left. When
                        // even that does not fit (long figures in a small window), two rows of two halves.
                        Grid {
                            id: metrics
                            objectName: "marathonMetrics"
                            // The metrics' own widths, whichever layout shows them.
                            readonly property real naturalWidth: distanceMetric.naturalWidth + speedMetric.naturalWidth
                                                                 + scoreMetric.naturalWidth + obstaclesMetric.naturalWidth
                                                                 + 3 * columnSpacing
                            readonly property real leastWidth: distanceMetric.leastWidth + speedMetric.leastWidth
                                                               + scoreMetric.leastWidth + obstaclesMetric.leastWidth
                                                               + 3 * columnSpacing
                            readonly property bool inOneRow: runInfo.isWide || leastWidth <= runInfo.width
                            readonly property real spare: Math.max(0, (runInfo.width - leastWidth) / 4)
                            readonly property real firstRowTitleHeight: Math.max(distanceMetric.titleRowHeight,
                                                                                 speedMetric.titleRowHeight)
                            readonly property real secondRowTitleHeight: Math.max(scoreMetric.titleRowHeight,
                                                                                  obstaclesMetric.titleRowHeight)
                            // The titles of a row take one height, so that its values line up.
                            function titleHeightOf(metric) {
                                if (inOneRow)
                                    return Math.max(firstRowTitleHeight, secondRowTitleHeight)
                                return metric === distanceMetric || metric === speedMetric ? firstRowTitleHeight
                                                                                           : secondRowTitleHeight
                            }
                            function widthOf(metric) {
                                if (runInfo.isWide)
                                    return -1
                                return inOneRow ? metric.leastWidth + spare : (runInfo.width - columnSpacing) / 2
                            }
                            anchors.left: runInfo.isWide ? undefined : parent.left
                            anchors.right: runInfo.isWide ? parent.right : undefined
                            y: runInfo.isWide ? (runInfo.height - height) / 2 : statusGroup.height + 18
                            columns: inOneRow ? 4 : 2
                            columnSpacing: 24
                            rowSpacing: 12
                            Accessible.role: Accessible.Grouping
                            Accessible.name: L10n.tr("跑步数据") + L10n.refresh

                            Metric {
                                id: distanceMetric
                                givenWidth: metrics.widthOf(distanceMetric)
                                titleAreaHeight: metrics.titleHeightOf(distanceMetric)
                                objectName: "marathonDistanceMetric"
                                title: L10n.tr("距离") + L10n.refresh
                                symbol: "road.lanes"
                                value: root.viewModel.distanceValueText
                                unit: "m"
                            }
                            Metric {
                                id: speedMetric
                                givenWidth: metrics.widthOf(speedMetric)
                                titleAreaHeight: metrics.titleHeightOf(speedMetric)
                                objectName: "marathonSpeedMetric"
                                title: L10n.tr("速度") + L10n.refresh
                                symbol: "speedometer"
                                value: root.viewModel.speedValueText
                                unit: "m/s"
                            }
                            Metric {
                                id: scoreMetric
                                givenWidth: metrics.widthOf(scoreMetric)
                                titleAreaHeight: metrics.titleHeightOf(scoreMetric)
                                objectName: "marathonScoreMetric"
                                title: L10n.tr("得分") + L10n.refresh
                                symbol: "star.fill"
                                value: root.viewModel.scoreText
                            }
                            Metric {
                                id: obstaclesMetric
                                givenWidth: metrics.widthOf(obstaclesMetric)
                                titleAreaHeight: metrics.titleHeightOf(obstaclesMetric)
                                objectName: "marathonObstaclesMetric"
                                title: L10n.tr("通过障碍") + L10n.refresh
                                symbol: "flag.checkered"
                                value: root.viewModel.clearedObstaclesValueText
                            }
                        }
                    }

                    AbstractButton {
                        id: closeButton
                        objectName: "marathonCloseButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        y: 15
                        width: Math.round(60 * root.m)
                        height: width
                        hoverEnabled: true
                        padding: 0
                        onClicked: root.dismiss()
                        Accessible.name: L10n.tr("退出") + L10n.refresh
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: L10n.tr("退出") + L10n.refresh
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
                }

                // The preview at the right edge under the panel.
                Loader {
                    id: previewRow
                    objectName: "marathonCameraPreview"
                    active: root.showsCameraPreview
                    visible: active
                    y: hudPanel.height + hudColumn.spacing
                    anchors.right: parent.right
                    sourceComponent: GameResizableCameraPreview {
                        objectName: "marathonBodyPreview"
                        previewWidth: root.cameraPreviewWidth
                        maximumShownWidth: hudColumn.controlsBesidePreview ? hudColumn.previewRoomBesideControls
                                                                           : Number.POSITIVE_INFINITY
                        onPreviewWidthChanged: root.cameraPreviewWidth = previewWidth
                        GameBody2DCameraPreview {
                            anchors.fill: parent
                            previewSource: root.viewModel.previewSource
                            frame: root.viewModel.bodyPreviewFrame
                        }
                    }
                }

                // None in keyboard mode.
                Flickable {
                    id: controls
                    objectName: "marathonControls"
                    visible: !root.viewModel.isKeyboardDebugEnabled
                    anchors.left: parent.left
                    y: previewRow.visible && !hudColumn.controlsBesidePreview
                       ? previewRow.y + previewRow.height + hudColumn.spacing : hudPanel.height + hudColumn.spacing
                    width: hudColumn.controlsBesidePreview ? hudColumn.roomBesidePreview : parent.width
                    height: Math.max(0, hudColumn.height - y)
                    clip: true
                    contentWidth: width
                    contentHeight: Math.max(height, controlColumn.implicitHeight + 8)
                    boundsBehavior: Flickable.StopAtBounds
                    // Starts at the bottom, where the controls sit.
                    onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
                    onHeightChanged: contentY = Math.max(0, contentHeight - height)
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: controlColumn
                        objectName: "marathonControlColumn"
                        // The buttons' titles shrink to any width; the picker and the camera row keep theirs.
                        readonly property real leastWidth: Math.max(sourcePicker.visible ? sourcePicker.implicitWidth : 0,
                                                                    correctionCameraRow.visible ? correctionCameraRow.width : 0)
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        spacing: 10

                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "marathonCameraCorrectionButton"
                            visible: root.usesAirPods
                            anchors.right: parent.right
                            titleKey: root.viewModel.isAirPodsCameraCorrectionEnabled ? "关闭摄像头辅助纠偏"
                                                                                      : "开启摄像头辅助纠偏"
                            symbol: "video.fill"
                            selected: root.viewModel.isAirPodsCameraCorrectionEnabled
                            onClicked: root.viewModel.toggleAirPodsCameraCorrection()
                        }
                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "marathonCalibrateAirPodsButton"
                            visible: root.usesAirPods
                            enabled: root.viewModel.canCalibrateAirPods
                            anchors.right: parent.right
                            titleKey: "校准 AirPods"
                            symbol: "scope"
                            onClicked: root.viewModel.recalibrateAirPods()
                        }
                        Rectangle {
                            id: correctionCameraRow
                            objectName: "marathonCorrectionCameraRow"
                            visible: root.usesAirPods && root.viewModel.isAirPodsCameraCorrectionEnabled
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
                                    objectName: "marathonCorrectionCameraMenu"
                                    anchors.verticalCenter: parent.verticalCenter
                                    availableCameras: root.viewModel.availableCameras
                                    selectedCamera: root.viewModel.selectedCamera
                                    refreshTitle: "刷新摄像头列表"
                                    isToolbarItem: false
                                    onSelect: cameraID => root.viewModel.selectCamera(cameraID)
                                    onRefresh: root.viewModel.refreshAvailableCameras()
                                }
                            }
                        }
                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "marathonSwapDirectionButton"
                            visible: !root.usesAirPods
                            anchors.right: parent.right
                            titleKey: "交换方向"
                            symbol: "arrow.left.and.right"
                            selected: root.viewModel.isBodyControlMirrored
                            onClicked: root.viewModel.toggleBodyControlMirroring()
                        }
                        GameControlButton {
                            maximumWidth: controls.width
                            objectName: "marathonCameraPreviewButton"
                            visible: !root.usesAirPods
                            anchors.right: parent.right
                            titleKey: root.viewModel.showCameraPreview ? "隐藏摄像头预览" : "显示摄像头预览"
                            symbol: root.viewModel.showCameraPreview ? "video.fill" : "video.slash.fill"
                            onClicked: root.viewModel.toggleCameraPreview()
                        }
                        MotionGameControlSourcePicker {
                            id: sourcePicker
                            objectName: "marathonSourcePicker"
                            anchors.right: parent.right
                            selectedSource: root.viewModel.controlSource
                            onSelect: source => root.viewModel.switchControlSourceValue(source)
                        }
                    }
                }
            }

            // The part of the screen in sight as it opens, from the reading side and the top: the cards stand
            // in its middle, a card taller than it from its top.
            Item {
                id: shownPart
                anchors.left: parent.left
                anchors.top: parent.top
                width: Math.min(parent.width, layerFrame.shownWidth)
                height: Math.min(parent.height, layerFrame.shownHeight)
            }

            // 3. The end of a run.
            MarathonRunnerGameOverOverlay {
                id: gameOver
                visible: root.showsGameOver
                roomWidth: shownPart.width
                anchors.horizontalCenter: shownPart.horizontalCenter
                y: Math.max(16, Math.round((shownPart.height - height) / 2))
                score: root.viewModel.scoreText
                distance: root.viewModel.distanceValueText + " m"
                reason: root.viewModel.gameOverText
                clearedObstacles: root.viewModel.obstacleCountText
                completed: root.viewModel.isRunCompleted
                onRestart: root.viewModel.restartRun()
                onExit: root.dismiss()
            }

            // 4. Camera play without camera access.
            MarathonRunnerPermissionOverlay {
                id: permission
                visible: root.viewModel.showsCameraPermissionPrompt
                roomWidth: shownPart.width
                anchors.horizontalCenter: shownPart.horizontalCenter
                y: Math.max(16, Math.round((shownPart.height - height) / 2))
                status: root.viewModel.authorizationStatusName
                message: root.viewModel.cameraPermissionMessage
                onRequestPermission: root.viewModel.requestCameraAccess()
                onOpenSettings: root.viewModel.openCameraPrivacySettings()
                onUseAirPods: root.viewModel.switchControlSource("airPods")
            }

            // 5. The setup step of the stage.
            MarathonControlSourceSetupView {
                objectName: "marathonSourceChooser"
                visible: root.setupPanel === "chooser"
                showsBackButton: true
                onBack: root.dismiss()
                anchors.fill: parent
                title: "选择操控方式"
                footerText: "选择后可在游戏中随时切换"
                cameraTitle: "摄像头操控"
                cameraSubtitle: "左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停"
                cameraButtonTitle: "使用摄像头"
                airPodsTitle: "AirPods 操控"
                airPodsSubtitle: "头部姿态变道、跳跃和下蹲 · 固定巡航速度"
                airPodsButtonTitle: "使用 AirPods"
                onChooseCamera: root.viewModel.chooseControlSource("camera")
                onChooseAirPods: root.viewModel.chooseControlSource("airPods")
            }
            MarathonAirPodsCalibrationSetupView {
                objectName: "marathonAirPodsCalibration"
                visible: root.setupPanel === "airPods"
                showsBackButton: true
                onBack: root.dismiss()
                anchors.fill: parent
                status: root.viewModel.airPodsStatus
                canCalibrate: root.viewModel.canCalibrateAirPods
                isCameraCorrectionEnabled: root.viewModel.isAirPodsCameraCorrectionEnabled
                showsCameraCorrection: true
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
                onToggleCameraCorrection: root.viewModel.toggleAirPodsCameraCorrection()
                onPermissionAction: root.viewModel.openAirPodsPrivacySettings()
                onCalibrate: root.viewModel.calibrateAirPods()
            }

            // 6. A failed page, over everything, setup steps included.
            MarathonWebRendererFailureOverlay {
                id: failure
                visible: root.viewModel.hasWebRendererFailure
                anchors.fill: parent
                onRetry: root.viewModel.retryWebRenderer()
                onExit: root.dismiss()
            }
        }
    }
}
