import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Zadadur

// What the raise-your-wrist restart draws over the game: the camera card with the tracked skeleton and a
// status line (top right), the progress ring around the restart button with an instruction, and a
// pointing hand per tracked wrist. It takes no mouse input.
Item {
    id: root

    required property GameWristRestartController controller
    property size surfaceSize: Qt.size(0, 0)
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property real pw: Math.min(0.28 * surfaceSize.width, 300)
    readonly property rect target: controller.target
    readonly property bool hasTarget: target.width > 0 && target.height > 0
    readonly property bool hardwareRendering: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property string statusText: {
        if (controller.hasCameraError)
            return L10n.tr("摄像头异常，请用鼠标重开") + L10n.refresh
        if (!controller.hasLatestFrame)
            return L10n.tr("正在连接手势摄像头…") + L10n.refresh
        if (Object.keys(controller.cursors).length === 0)
            return L10n.tr("请抬手，让手掌完整进入画面") + L10n.refresh
        return L10n.tr("已检测到手部 · 移动手控制光标") + L10n.refresh
    }

    width: surfaceSize.width
    height: surfaceSize.height
    clip: true
    enabled: false

    Rectangle {
        id: card
        objectName: "restartCameraCard"
        visible: root.controller.hasCaptureSession
        x: root.width - root.pw / 2 - 30 - width / 2
        y: 0.375 * root.pw + 115 - height / 2
        width: column.width + 20
        height: column.height + 20
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.75)

        Column {
            id: column
            x: 10
            y: 10
            spacing: 7

            GameRoundedClip {
                width: root.pw
                height: 0.75 * root.pw
                radius: 12

                GameBody2DCameraPreview {
                    anchors.fill: parent
                    previewSource: root.controller.previewSource
                    frame: root.controller.latestFrame
                }
            }

            Text {
                objectName: "restartStatusLine"
                width: root.pw
                text: root.statusText
                color: "white"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Math.round(20 * root.m)
                font.weight: Font.Medium
            }
        }
    }

    Item {
        id: ring
        objectName: "restartProgressRing"
        visible: root.hasTarget
        readonly property real diameter: Math.min(root.target.width, root.target.height) + 14
        readonly property real progress: root.controller.progress
        x: root.target.x + root.target.width / 2 - diameter / 2
        y: root.target.y + root.target.height / 2 - diameter / 2
        width: diameter
        height: diameter
        Accessible.ignored: true

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: Qt.rgba(1, 1, 1, 0.25)
                strokeWidth: 5
                fillColor: "transparent"
                PathAngleArc {
                    centerX: ring.diameter / 2
                    centerY: ring.diameter / 2
                    radiusX: ring.diameter / 2
                    radiusY: ring.diameter / 2
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }

        Shape {
            anchors.fill: parent
            visible: ring.progress > 0

            ShapePath {
                strokeColor: "cyan"
                strokeWidth: 5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: ring.diameter / 2
                    centerY: ring.diameter / 2
                    radiusX: ring.diameter / 2
                    radiusY: ring.diameter / 2
                    // From the top, clockwise.
                    startAngle: -90
                    sweepAngle: 360 * Math.min(Math.max(ring.progress, 0), 1)
                }
            }
        }
    }

    Rectangle {
        id: instruction
        objectName: "restartInstruction"
        visible: root.hasTarget
        readonly property real centreY: Math.min(root.target.y + root.target.height + 35, root.height - 24)
        x: root.width / 2 - width / 2
        y: centreY - height / 2
        width: instructionText.implicitWidth + 24
        height: instructionText.implicitHeight + 12
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.7)

        Text {
            id: instructionText
            objectName: "restartInstructionText"
            anchors.centerIn: parent
            text: root.controller.progress > 0 ? L10n.tr("保持手部位置…") + L10n.refresh
                                               : L10n.tr("将 👆 移到按钮上，停留 3 秒") + L10n.refresh
            color: "white"
            font.pixelSize: Math.round(20 * root.m)
            font.weight: Font.Medium
        }
    }

    Repeater {
        model: ["left", "right"]

        Text {
            id: hand
            required property string modelData
            readonly property var cursor: root.controller.cursors[modelData]
            objectName: "restartCursor_" + modelData
            visible: cursor !== undefined
            x: visible ? cursor.x * root.width - width / 2 : 0
            y: visible ? cursor.y * root.height + 18 - height / 2 : 0
            text: "👆"
            font.pixelSize: Math.round(42 * root.m)
            Accessible.ignored: true
            layer.enabled: root.hardwareRendering
            layer.effect: DropShadow {
                color: Qt.rgba(0, 0, 0, 0.6)
                radius: 3
                horizontalOffset: 0
                verticalOffset: 2
            }
        }
    }
}
