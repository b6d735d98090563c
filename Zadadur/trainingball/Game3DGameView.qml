import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The training-ball game screen: the 3D scene filling the window, the level title, progress and score
// on top, play/pause, camera choice and close below, and above everything the overlays the model asks
// for (loading, level banner, result card, camera permission, load failure). It starts the model when
// shown and does what leaving does when closed or destroyed. Fixed point sizes; no game logic here. The
// bars above and below grow with the display size from their size at "Large · 1×", as the camera picker
// beside their buttons does.
Item {
    id: root

    readonly property real growth: AppDisplayLayout.displayGrowth

    required property Game3DGameViewModel model
    // The 3D layer; offscreen tests put a plain item in its place.
    property Component sceneLayer: Component {
        Game3DSceneView { model: root.model }
    }

    // Asks whoever shows the screen to close it.
    signal dismissRequested()

    property bool hasLeft: false
    readonly property string statusName: root.model.authorizationStatusName

    function leave() {
        if (hasLeft)
            return
        hasLeft = true
        root.model.leave()
    }
    function dismiss() {
        leave()
        dismissRequested()
    }

    Component.onCompleted: root.model.start()
    Component.onDestruction: leave()

    Loader {
        objectName: "sceneLayer"
        anchors.fill: parent
        sourceComponent: root.sceneLayer
    }

    ColumnLayout {
        objectName: "headsUpDisplay"
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16 * root.growth
            Layout.rightMargin: 16 * root.growth
            Layout.topMargin: 16 * root.growth
            Layout.alignment: Qt.AlignTop

            // The title and the progress take the row's room before the score; a longer line wraps.
            ColumnLayout {
                spacing: 4 * root.growth
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true

                Label {
                    objectName: "levelTitle"
                    text: root.model.levelTitle
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(18 * root.growth)
                    font.weight: Font.DemiBold
                    color: AppPalette.blue
                    wrapMode: Text.WordWrap
                    // Set, so that it starts at the reading side when the layout reads from the right.
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "levelProgress"
                    text: root.model.levelProgress
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: Math.round(12 * root.growth)
                    font.weight: Font.Medium
                    color: AppPalette.withOpacity(AppPalette.blue, 0.8)
                    wrapMode: Text.WordWrap
                    // Set, so that it starts at the reading side when the layout reads from the right.
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "scoreText"
                text: L10n.format("得分: %d", [root.model.score]) + L10n.refresh
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: Math.round(16 * root.growth)
                font.weight: Font.DemiBold
                color: AppPalette.blue
                Layout.alignment: Qt.AlignTop
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16 * root.growth
            Layout.rightMargin: 16 * root.growth
            Layout.bottomMargin: 16 * root.growth

            AbstractButton {
                id: playButton
                objectName: "playPauseButton"
                readonly property string symbolName: root.model.isAnimating ? "pause.fill" : "play.fill"
                implicitWidth: 44 * root.growth
                implicitHeight: 44 * root.growth
                background: Rectangle {
                    radius: height / 2
                    color: AppPalette.withOpacity(AppPalette.blue, 0.12)
                }
                contentItem: Item {
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: 22 * root.growth
                        height: 22 * root.growth
                        name: playButton.symbolName
                        color: AppPalette.blue
                    }
                }
                onClicked: root.model.togglePlayback()
            }
            Item { Layout.fillWidth: true }
            CameraSelectorMenu {
                objectName: "cameraMenu"
                availableCameras: root.model.availableCameras
                selectedCamera: root.model.selectedCamera
                refreshTitle: "刷新摄像头列表"
                isToolbarItem: false
                onSelect: cameraID => root.model.selectCamera(cameraID)
                onRefresh: root.model.refreshCameras()
            }
            AbstractButton {
                objectName: "closeButton"
                implicitWidth: 32 * root.growth
                implicitHeight: 32 * root.growth
                contentItem: SymbolIcon {
                    name: "xmark.circle.fill"
                    color: AppPalette.secondary
                }
                onClicked: root.dismiss()
            }
        }
    }

    Rectangle {
        objectName: "loadingOverlay"
        visible: root.model.isLoading
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.7)
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            scale: 1.5
            palette.dark: "white"
        }
    }

    Rectangle {
        objectName: "levelIntroOverlay"
        visible: root.model.showLevelIntro
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.9)
        Label {
            objectName: "levelIntroText"
            anchors.fill: parent
            anchors.margins: 40
            text: root.model.levelIntroText
            textFormat: Text.PlainText
            font.pixelSize: 42
            font.bold: true
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        objectName: "levelResultOverlay"
        visible: root.model.showLevelResult
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.65)
        Rectangle {
            anchors.centerIn: parent
            width: resultColumn.implicitWidth + 80
            height: resultColumn.implicitHeight + 80
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.75)
            border.color: Qt.rgba(1, 1, 1, 0.12)
            border.width: 1
            ColumnLayout {
                id: resultColumn
                anchors.centerIn: parent
                spacing: 24
                Label {
                    objectName: "resultTitle"
                    text: root.model.resultTitle
                    textFormat: Text.PlainText
                    font.pixelSize: 48
                    font.bold: true
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    objectName: "resultScore"
                    text: root.model.resultScore
                    textFormat: Text.PlainText
                    font.pixelSize: 40
                    font.weight: Font.DemiBold
                    color: AppPalette.yellow
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    objectName: "resultStats"
                    text: root.model.resultStats
                    textFormat: Text.PlainText
                    font.pixelSize: 28
                    color: Qt.rgba(1, 1, 1, 0.9)
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    objectName: "resultSuccessRate"
                    text: root.model.resultSuccessRate
                    textFormat: Text.PlainText
                    font.pixelSize: 32
                    font.weight: Font.Medium
                    color: "white"
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }

    GamePermissionOverlay {
        objectName: "permissionOverlay"
        visible: root.statusName !== "authorized"
        anchors.fill: parent
        status: root.statusName
        // Looked up here; the overlay shows it as given.
        message: L10n.tr("体感全身训练球需要使用相机识别全身动作。") + L10n.refresh
        onRequestPermission: root.model.requestCameraAccess()
        onOpenSettings: root.model.openCameraSettings()
    }

    Rectangle {
        objectName: "loadFailureOverlay"
        visible: root.model.hasError
        anchors.fill: parent
        color: "transparent"
        // Nothing beneath the panel takes a click while it is shown.
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(root.width - 40, failureColumn.implicitWidth + 80)
            height: failureColumn.implicitHeight + 80
            radius: 16
            color: AppPalette.windowBackground
            ColumnLayout {
                id: failureColumn
                anchors.centerIn: parent
                width: parent.width - 80
                spacing: 16
                // The panel's texts grow with the display size, as its button does; a title too long for the
                // panel shrinks, then wraps.
                FittedText {
                    objectName: "loadFailureTitle"
                    text: L10n.tr("加载失败") + L10n.refresh
                    designFont: Qt.font({ pixelSize: Math.round(17 * AppDisplayLayout.displayPointMultiplier), weight: Font.DemiBold })
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(widestLine) + 1
                }
                Label {
                    objectName: "loadFailureMessage"
                    text: root.model.errorMessage
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(13 * AppDisplayLayout.displayPointMultiplier)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                MonitoringButton {
                    objectName: "loadFailureBackButton"
                    kind: "prominent"
                    text: L10n.tr("返回") + L10n.refresh
                    Layout.alignment: Qt.AlignHCenter
                    onClicked: root.dismiss()
                }
            }
        }
    }
}
