import QtQuick
import QtQuick.Controls
import Zadadur

// The correction's small camera picture with its caption, while it runs and the preview is wanted.
Item {
    id: root

    required property HeadGameAirPodsCameraCorrection correction
    property real contentPadding: 0
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool shown: root.correction.isRunning && root.correction.showPreview
                                  && root.correction.previewSource.hasCapture

    objectName: "headGameAirPodsCameraPreview"
    visible: root.shown
    implicitWidth: root.shown ? 187 + 2 * root.contentPadding : 0
    implicitHeight: root.shown ? 140 + 2 * root.contentPadding : 0

    GameRoundedClip {
        x: root.contentPadding
        y: root.contentPadding
        width: 187
        height: 140
        radius: 12

        CameraPreviewView {
            anchors.fill: parent
            previewSource: root.correction.previewSource
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: caption.implicitHeight + 12
            color: Qt.rgba(0, 0, 0, 0.6)

            Label {
                id: caption
                anchors.centerIn: parent
                text: L10n.tr("摄像头辅助纠偏") + L10n.refresh
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Math.round(20 * root.m)
            }
        }
    }
}
