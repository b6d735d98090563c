import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The four-corner tutorial: the mirrored camera picture, the circles of the current step, the
// instruction and, once all six steps are done, the round start button. The button lets the camera go
// before it reports completion, so the game that follows can open the same camera.
Item {
    id: root

    required property Game3DTutorialViewModel viewModel
    property bool isCompleting: false
    // The height at the top that whoever shows the screen covers with controls of its own.
    property real topInset: 0

    // The start button, once the camera is free.
    signal complete()
    // Back to the intro with the tutorial to do again; nothing on this screen sends it.
    signal reset()

    objectName: "game3DTutorialView"

    Component.onCompleted: root.viewModel.start()
    Component.onDestruction: root.viewModel.stop()

    Connections {
        target: root.viewModel
        function onCameraReleased() {
            if (root.isCompleting)
                root.complete()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    CameraPreviewView {
        objectName: "tutorialCameraPreview"
        anchors.fill: parent
        previewSource: root.viewModel.previewSource
    }

    Item {
        id: circles
        objectName: "tutorialTargets"
        anchors.fill: parent
        readonly property real diameter: 0.22 * Math.min(width, height)

        Repeater {
            model: root.viewModel.targets
            delegate: Item {
                required property var modelData
                objectName: "target_" + modelData.id
                visible: circles.diameter > 0 && root.viewModel.activeTargetIDs.indexOf(modelData.id) >= 0
                x: modelData.x * circles.width
                y: (1 - modelData.y) * circles.height

                Rectangle {
                    width: circles.diameter + 20
                    height: width
                    x: -width / 2
                    y: -height / 2
                    radius: width / 2
                    color: AppPalette.withOpacity(AppPalette.green, 0.25)
                }
                Rectangle {
                    width: circles.diameter
                    height: width
                    x: -width / 2
                    y: -height / 2
                    radius: width / 2
                    color: AppPalette.withOpacity(AppPalette.green, 0.9)
                }
            }
        }
    }

    ColumnLayout {
        objectName: "tutorialOverlay"
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "tutorialInstruction"
            visible: !root.viewModel.tutorialCompleted
            text: root.viewModel.instructionText
            textFormat: Text.PlainText
            font.pixelSize: 28
            font.bold: true
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            leftPadding: 20
            rightPadding: 20
            topPadding: 12
            bottomPadding: 12
            background: Rectangle {
                radius: 16
                color: Qt.rgba(0, 0, 0, 0.6)
            }
            Layout.topMargin: Math.max(40, root.topInset + 12)
            Layout.maximumWidth: root.width - 40
            Layout.alignment: Qt.AlignHCenter
        }

        Item { Layout.fillHeight: true }

        ColumnLayout {
            objectName: "tutorialFinish"
            visible: root.viewModel.tutorialCompleted
            spacing: 20
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 60

            Label {
                objectName: "tutorialFinishText"
                text: L10n.tr("全部完成，点击开始") + L10n.refresh
                font.pixelSize: 24
                font.bold: true
                color: AppPalette.green
                Layout.alignment: Qt.AlignHCenter
            }
            AbstractButton {
                id: startButton
                objectName: "tutorialStartButton"
                text: L10n.tr("开始游戏") + L10n.refresh
                implicitWidth: 200
                implicitHeight: 200
                Layout.alignment: Qt.AlignHCenter
                background: Rectangle {
                    radius: width / 2
                    color: AppPalette.green
                }
                // Inside the disc: a longer title shrinks, then wraps between words.
                contentItem: Item {
                    FittedText {
                        anchors.centerIn: parent
                        width: Math.round(startButton.width * 0.8)
                        text: startButton.text
                        designFont: Qt.font({ pixelSize: 28, bold: true })
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                onClicked: {
                    if (root.isCompleting)
                        return
                    root.isCompleting = true
                    root.viewModel.releaseCamera()
                }
            }
        }
    }
}
