import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// Where zodiac 2048 is played: a header with the way back and the title, then three columns — the help
// card, the board, and the status, scores, head direction, settings and camera picture. The end-of-game
// banner, the camera permission prompt and the earbuds calibration step cover it when they apply (the
// model lets at most one of them show). Moves come only from the held head direction; the screen has no
// keys and no toolbar items. It starts the model's session when it appears and stops it when it goes.
Item {
    id: root

    // HeadControlled2048GameViewModel, or a stand-in with the same members in tests.
    required property QtObject viewModel
    property real cameraPreviewWidth: 360
    // Until the player drags the preview to a size, it takes at most the room the right column leaves
    // below the settings, so that it shows whole without scrolling.
    property bool cameraPreviewSized: false
    // Where the right column has no room for the whole picture even at its smallest but the help column
    // has room for it, the picture goes under the help card.
    readonly property bool cameraPictureBelongsOnLeft:
        cameraPicture.roomHeight < GameCameraPreviewRules.cardHeight(244)
        && leftCameraPicture.shownWidth >= 244
        && leftCameraPicture.roomHeight >= GameCameraPreviewRules.cardHeight(leftCameraPicture.shownWidth)
    // Moved once a change of size has reached both columns: while a new height reaches one column before
    // the other, the rooms disagree, and the picture would be made anew on the left only to come back.
    property bool cameraPictureOnLeft: false
    onCameraPictureBelongsOnLeftChanged: Qt.callLater(root.placeCameraPicture)
    function placeCameraPicture() {
        root.cameraPictureOnLeft = root.cameraPictureBelongsOnLeft
    }
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // A text shrinks to no less than 70 % of its size at "Large · 1×", whatever the display size, then wraps.
    readonly property real textFloor: 0.7 / AppDisplayLayout.displayGrowth
    readonly property string navigationTitle: "合成十二生肖"
    readonly property bool usesCamera: root.viewModel.selectedControlSource === 0
    readonly property bool showsCameraPicture: root.usesCamera && root.viewModel.showCameraPreview
                                               && root.viewModel.hasHeadTrackerSession
    readonly property bool showsStatusCard: root.viewModel.statusMessage !== ""
                                            && root.viewModel.statusMessage !== Zodiac2048ScreenRules.readyStatusText()
    readonly property color inkFaded: Qt.rgba(DuvidizPalette.ink.r, DuvidizPalette.ink.g, DuvidizPalette.ink.b, 0.7)

    function pineAt(opacity) {
        return Qt.rgba(DuvidizPalette.pine.r, DuvidizPalette.pine.g, DuvidizPalette.pine.b, opacity)
    }

    signal dismissRequested()

    objectName: "headControlled2048GameView"

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    Component.onCompleted: root.viewModel.start()
    Component.onDestruction: root.viewModel.stop()

    // Coming back, for example from the desktop's settings, may have changed the earbuds permissions.
    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.viewModel.recheckAirPodsPermissions()
        }
    }

    DuvidizBackground {
        anchors.fill: parent
    }
    BambooAccents {
        anchors.fill: parent
        segments: [116, 88, 124, 96, 108, 80]
    }

    // Where the display size leaves the window too low for the header and a board of its least side, the
    // screen scrolls down to the rest.
    Flickable {
        id: screenScroll
        objectName: "zodiacScreenScroll"
        readonly property real barRoom: interactive ? downwards.width : 0
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, headerRow.implicitHeight + 3 * 20
                                        + Zodiac2048ScreenRules.playAreaLeastHeight(root.m))
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: interactive
        ScrollBar.vertical: ScrollBar {
            id: downwards
            objectName: "zodiacScreenScrollBar"
            policy: screenScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: screenColumn
            x: L10n.mirrored ? 20 + screenScroll.barRoom : 20
            y: 20
            width: screenScroll.width - 40 - screenScroll.barRoom
            height: screenScroll.contentHeight - 40
            spacing: 20

            // Header: the way back, the title block, and a clear square that keeps the title centred.
            RowLayout {
                id: headerRow
                Layout.fillWidth: true

                AbstractButton {
                    id: backButton
                    objectName: "zodiacBackButton"
                    Layout.preferredWidth: Math.round(60 * root.m)
                    Layout.preferredHeight: Math.round(60 * root.m)
                    Accessible.name: L10n.tr("返回") + L10n.refresh
                    onClicked: root.dismiss()
                    contentItem: SymbolIcon {
                        // Back points the way the screen came from: against the reading direction.
                        name: backButton.mirrored ? "chevron.right.circle.fill" : "chevron.left.circle.fill"
                        color: DuvidizPalette.pine
                    }
                    padding: Math.round(15 * root.m)
                }
                Item { Layout.fillWidth: true }
                // A title longer than the two squares leave shrinks, then wraps, rather than run under the
                // squares or out of the window; where it would shrink, it gives up the centre and takes
                // the clear square's room as well.
                Column {
                    id: titleBlock
                    readonly property real square: Math.round(60 * root.m) + 2 * headerRow.spacing
                    // Of the screen's width, which the row's contents do not change.
                    readonly property real centredRoom: screenColumn.width - 2 * titleBlock.square
                    readonly property bool centred: Math.max(titleText.widestLine, subtitleText.widestLine)
                                                    <= titleBlock.centredRoom
                    readonly property real room: titleBlock.centred ? titleBlock.centredRoom
                                                                    : screenColumn.width - titleBlock.square - 2 * headerRow.spacing
                    spacing: 2

                    FittedText {
                        id: titleText
                        objectName: "zodiacTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(widestLine, parent.room)
                        text: L10n.tr(root.navigationTitle) + L10n.refresh
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        minimumScale: root.textFloor
                        color: DuvidizPalette.ink
                        designFont: Qt.font({ pixelSize: Math.round(30 * root.m), weight: Font.DemiBold })
                    }
                    FittedText {
                        id: subtitleText
                        objectName: "zodiacSubtitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(widestLine, parent.room)
                        text: L10n.tr("头部操作 · 合成十二生肖") + L10n.refresh
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        minimumScale: root.textFloor
                        color: root.inkFaded
                        designFont: Qt.font({ pixelSize: Math.round(20 * root.m) })
                    }
                }
                Item { Layout.fillWidth: true }
                Item {
                    Accessible.ignored: true
                    visible: titleBlock.centred
                    Layout.preferredWidth: Math.round(60 * root.m)
                    Layout.preferredHeight: Math.round(60 * root.m)
                }
            }

            Item {
                id: playArea
                objectName: "zodiacPlayArea"
                // Where the display size makes the columns wider than the window, the play area scrolls
                // sideways: the board keeps its square and the columns their design, only larger.
                readonly property bool scrollsSideways: playArea.width < Zodiac2048ScreenRules.playAreaLeastWidth(root.m)
                readonly property var layout: Zodiac2048ScreenRules.playAreaLayout(playArea.width, playContent.height,
                                                                                   root.cameraPreviewWidth,
                                                                                   root.showsCameraPicture
                                                                                   && !root.cameraPictureOnLeft,
                                                                                   root.m)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32

                Flickable {
                    id: playScroll
                    objectName: "zodiacPlayScroll"
                    anchors.fill: parent
                    contentWidth: playArea.layout.contentWidth
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: playArea.scrollsSideways
                    clip: interactive
                    // That the columns go on past the window's edge is otherwise invisible.
                    ScrollBar.horizontal: ScrollBar {
                        id: sideways
                        objectName: "zodiacPlayScrollBar"
                        policy: playScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    // Right-to-left languages start at the right end.
                    function showReadingSide() {
                        contentX = L10n.mirrored ? contentWidth - width : 0
                    }
                    onContentWidthChanged: showReadingSide()
                    onWidthChanged: showReadingSide()
                    Connections {
                        target: L10n
                        function onLanguageChanged() { playScroll.showReadingSide() }
                    }

                    Item {
                        id: playContent
                        width: playArea.layout.contentWidth
                        // Above the scroll bar, which would otherwise cover the columns' foot.
                        height: playScroll.height - (playArea.scrollsSideways ? sideways.height + 4 : 0)

                        ScrollView {
                            id: helpColumn
                            objectName: "zodiacHelpColumn"
                            anchors.left: parent.left
                            width: playArea.layout.leftWidth
                            height: playContent.height
                            contentWidth: availableWidth
                            ScrollBar.vertical.policy: ScrollBar.AsNeeded

                            // The card with 8 points below it, and the camera picture under it where it goes there.
                            Item {
                                implicitWidth: helpColumn.availableWidth
                                implicitHeight: (leftCameraPicture.item ? leftCameraPicture.y + leftCameraPicture.height
                                                                        : helpCard.height) + 8

                                Loader {
                                    id: leftCameraPicture
                                    objectName: "zodiacLeftCameraPicture"
                                    // What the column shows below the card.
                                    readonly property real roomHeight: helpColumn.availableHeight - helpCard.height - 18 - 8
                                    readonly property real shownWidth: Math.min(helpColumn.availableWidth, root.cameraPreviewWidth)
                                    anchors.left: parent.left
                                    anchors.top: helpCard.bottom
                                    anchors.topMargin: 18
                                    active: root.showsCameraPicture && root.cameraPictureOnLeft
                                    sourceComponent: cameraPictureComponent
                                }

                                Rectangle {
                                    id: helpCard
                                    objectName: "zodiacHelpCard"
                                    width: parent.width
                                    height: helpContent.implicitHeight + 36
                                    radius: 10
                                    color: Qt.rgba(1, 1, 1, 0.6)
                                    border.color: DuvidizPalette.pine
                                    border.width: 1.5

                                    Column {
                                        id: helpContent
                                        x: 18
                                        y: 18
                                        width: parent.width - 36
                                        spacing: 16

                                        // The column is narrow: longer texts shrink, then wrap between words.
                                        FittedText {
                                            width: parent.width
                                            text: L10n.tr("操作指南") + L10n.refresh
                                            textFormat: Text.PlainText
                                            color: DuvidizPalette.ink
                                            designFont: Qt.font({ pixelSize: Math.round(24 * root.m), weight: Font.DemiBold })
                                        }
                                        FittedText {
                                            objectName: "zodiacPlayGuide"
                                            width: parent.width
                                            // One key: the five lines joined by line feeds.
                                            text: L10n.tr(["如何玩", "⬆️：抬头并保持 2 秒", "👈：向左转头并保持 2 秒",
                                                           "👉：向右转头并保持 2 秒", "⬇️：轻轻低头并保持 2 秒"].join("\n"))
                                                  + L10n.refresh
                                            textFormat: Text.PlainText
                                            lineHeightMode: Text.FixedHeight
                                            lineHeight: font.pixelSize * 1.2 + 4
                                            color: DuvidizPalette.ink
                                            designFont: Qt.font({ pixelSize: Math.round(20 * root.m) })
                                        }
                                    }
                                }
                            }
                        }

                        GameGridView {
                            objectName: "zodiacBoard"
                            // Centred in what the side columns and their gaps leave, at the top; anchored, so that
                            // the columns trade sides in a right-to-left language.
                            anchors.left: helpColumn.right
                            anchors.leftMargin: 24 + Math.max(0, playArea.layout.usableWidth - playArea.layout.leftWidth
                                                                 - playArea.layout.rightWidth - playArea.layout.boardSide) / 2
                            y: 0
                            tiles: root.viewModel.tiles
                            gridSize: 4
                            tileSize: playArea.layout.tileSize
                            spacing: 8
                            cornerRadius: 6
                        }

                        ScrollView {
                            id: rightColumn
                            objectName: "zodiacRightColumn"
                            anchors.right: parent.right
                            width: playArea.layout.rightWidth
                            height: playContent.height
                            contentWidth: availableWidth
                            // What lies below the fold (the camera picture under a long settings card) shows that it is
                            // there: the scroll bar stays in sight, beside the column rather than over it.
                            readonly property bool scrolls: contentHeight > height
                            readonly property real barRoom: scrolls ? ScrollBar.vertical.width + 4 : 0
                            ScrollBar.vertical.policy: scrolls ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                            leftPadding: mirrored ? barRoom : 0
                            rightPadding: mirrored ? 0 : barRoom

                            Column {
                                id: rightContent
                                width: rightColumn.availableWidth
                                bottomPadding: 16
                                spacing: 18

                                Rectangle {
                                    objectName: "zodiacStatusCard"
                                    visible: root.showsStatusCard
                                    width: parent.width
                                    height: statusText.implicitHeight + 12
                                    radius: 10
                                    color: Qt.rgba(1, 1, 1, 0.6)
                                    border.color: root.pineAt(0.3)
                                    border.width: 1

                                    Label {
                                        id: statusText
                                        objectName: "zodiacStatusText"
                                        horizontalAlignment: Text.AlignLeft
                                        x: 12
                                        y: 6
                                        width: parent.width - 24
                                        text: root.viewModel.statusMessage
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        color: DuvidizPalette.ink
                                        font.pixelSize: Math.round(22 * root.m)
                                    }
                                }

                                // A Column leaves its children where they are across: anchors put them on the reading side.
                                Row {
                                    id: scoreRow
                                    anchors.left: parent.left
                                    topPadding: 4
                                    bottomPadding: 4
                                    spacing: 14

                                    // The two share the column's width when their texts are longer.
                                    ScoreBadge {
                                        objectName: "zodiacCurrentScore"
                                        title: L10n.tr("当前分数") + L10n.refresh
                                        value: root.viewModel.currentScore
                                        maximumWidth: (rightColumn.availableWidth - scoreRow.spacing) / 2
                                    }
                                    ScoreBadge {
                                        objectName: "zodiacBestScore"
                                        title: L10n.tr("最高分数") + L10n.refresh
                                        value: root.viewModel.bestScore
                                        maximumWidth: (rightColumn.availableWidth - scoreRow.spacing) / 2
                                    }
                                }

                                Column {
                                    width: parent.width
                                    spacing: 16

                                    Row {
                                        anchors.left: parent.left
                                        spacing: 12

                                        DirectionIndicatorView {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.round(110 * root.m)
                                            direction: root.viewModel.currentDirection
                                            showBackground: true
                                        }
                                        Rectangle {
                                            objectName: "zodiacHeadTrackingPill"
                                            visible: root.viewModel.headTrackingMessage !== ""
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: pillText.implicitWidth + 28
                                            height: pillText.implicitHeight + 12
                                            radius: 12
                                            color: Qt.rgba(1, 1, 1, 0.6)
                                            border.color: root.pineAt(0.3)
                                            border.width: 1

                                            Label {
                                                id: pillText
                                                anchors.centerIn: parent
                                                text: root.viewModel.headTrackingMessage
                                                textFormat: Text.PlainText
                                                color: DuvidizPalette.ink
                                                font.pixelSize: Math.round(20 * root.m)
                                            }
                                        }
                                        FittedText {
                                            objectName: "zodiacHeadHint"
                                            visible: root.viewModel.headTrackingMessage === ""
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.max(0, rightColumn.availableWidth - Math.round(110 * root.m) - 12)
                                            text: L10n.tr("头部保持在画面内即可开始操控") + L10n.refresh
                                            textFormat: Text.PlainText
                                            color: root.inkFaded
                                            designFont: Qt.font({ pixelSize: Math.round(20 * root.m) })
                                        }
                                    }

                                    Zodiac2048SettingsCard {
                                        width: parent.width
                                        viewModel: root.viewModel
                                    }
                                }

                                Loader {
                                    id: cameraPicture
                                    objectName: "zodiacCameraPicture"
                                    // What the column shows below the settings.
                                    readonly property real roomHeight: rightColumn.availableHeight - cameraPicture.y
                                                                       - rightContent.bottomPadding
                                    // Shown at most as wide as the column; the stored width is the one the player
                                    // dragged to, so the column can widen up to it. Until then, no wider than the
                                    // room lets it show whole, no narrower than a preview can be dragged to.
                                    readonly property real shownWidth:
                                        Math.min(playArea.layout.rightWidth, root.cameraPreviewWidth,
                                                 root.cameraPreviewSized ? Infinity
                                                                         : Math.max(244, roomHeight / GameCameraPreviewRules.cardHeight(1)))
                                    anchors.left: parent.left
                                    active: root.showsCameraPicture && !root.cameraPictureOnLeft
                                    sourceComponent: cameraPictureComponent
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The camera picture, in whichever column holds it; its loader gives its width.
    Component {
        id: cameraPictureComponent
        GameResizableCameraPreview {
            id: preview
            objectName: "zodiacCameraPreview"
            readonly property real shownWidth: preview.parent ? preview.parent.shownWidth : 0
            previewWidth: shownWidth
            onPreviewWidthChanged: {
                if (preview.previewWidth === preview.shownWidth)
                    return
                root.cameraPreviewWidth = preview.previewWidth
                root.cameraPreviewSized = true
                preview.previewWidth = Qt.binding(() => preview.shownWidth)
            }

            GameBody2DCameraPreview {
                anchors.fill: parent
                previewSource: root.viewModel.trackerPreviewSource
                frame: root.viewModel.bodyPreviewFrame
            }
        }
    }

    // End of the game: the banner over the dimmed screen; victory wins over game over.
    Rectangle {
        id: endOfGame
        objectName: "zodiacEndOfGame"
        readonly property bool shown: root.viewModel.isVictory || root.viewModel.isGameOver
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.45)
        visible: opacity > 0
        opacity: endOfGame.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        MouseArea {
            anchors.fill: parent
            enabled: endOfGame.shown
            acceptedButtons: Qt.AllButtons
        }
        // A window lower than the banner scrolls it, so that its buttons stay in reach.
        Flickable {
            id: bannerScroll
            objectName: "zodiacBannerScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, banner.height + 48)
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: interactive
            ScrollBar.vertical: ScrollBar {
                policy: bannerScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            GameStatusBanner {
                id: banner
                objectName: "zodiacBanner"
                anchors.centerIn: parent
                maximumWidth: endOfGame.width - 48
                title: root.viewModel.isVictory ? L10n.tr("恭喜") + L10n.refresh : L10n.tr("游戏结束") + L10n.refresh
                message: root.viewModel.isVictory ? L10n.tr("你唤醒了十二生肖的极致力量！") + L10n.refresh
                                                  : L10n.tr("棋盘已满，练习再来一次吧。") + L10n.refresh
                accentColor: root.viewModel.isVictory ? DuvidizPalette.bamboo : DuvidizPalette.warmGrey
                onRestart: root.viewModel.restartGame()
                onExit: root.dismiss()
            }
        }
    }

    GamePermissionOverlay {
        visible: root.viewModel.shouldShowCameraPermission
        anchors.fill: parent
        status: root.viewModel.authorizationStatus
        message: root.viewModel.cameraPermissionMessage
        onRequestPermission: root.viewModel.requestCameraAccess()
        onOpenSettings: root.viewModel.openCameraPrivacySettings()
    }

    Loader {
        objectName: "zodiacAirPodsCalibration"
        active: root.viewModel.shouldShowAirPodsCalibration
        anchors.fill: parent
        sourceComponent: Component {
            HeadGameAirPodsCalibrationOverlay {
                correction: root.viewModel.airPodsCameraCorrection
                statusMessage: root.viewModel.airPodsStatusMessage
                canCalibrate: root.viewModel.canCalibrateAirPods
                permissionActionTitle: root.viewModel.airPodsPermissionActionTitle
                onCalibrate: root.viewModel.calibrateAirPods()
                onPermissionAction: root.viewModel.openAirPodsPermissionSettings()
                onUseCamera: root.viewModel.selectControlSourceValue(0)
            }
        }
    }

    // The correction's own camera picture, at the bottom trailing corner.
    Loader {
        objectName: "zodiacCorrectionPicture"
        active: !root.usesCamera && !root.viewModel.shouldShowAirPodsCalibration
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: Component {
            HeadGameAirPodsCameraPreview {
                correction: root.viewModel.airPodsCameraCorrection
                contentPadding: 24
            }
        }
    }

    HeadGameCameraCorrectionAlert {
        correction: root.viewModel.airPodsCameraCorrection
    }
}
