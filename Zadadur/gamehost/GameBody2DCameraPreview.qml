import QtQuick
import Zadadur

// The mirrored camera picture with the 2D skeleton of a frame over it: bones, joints and the dashed
// hip-centre guide, each where it lies in the picture shown.
Item {
    id: root

    required property CameraPreviewSource previewSource
    // A Vision2DDebugFrame, or undefined for none.
    property var frame

    GameMirroredCameraPreview {
        anchors.fill: parent
        previewSource: root.previewSource
    }

    GameBody2DSkeletonCanvas {
        objectName: "gameBody2DSkeleton"
        anchors.fill: parent
        frame: root.frame
    }
}
