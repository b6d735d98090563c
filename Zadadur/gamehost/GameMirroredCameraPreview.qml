import QtQuick
import Zadadur

// A camera picture shown left-right mirrored, like a mirror, on black. The preview layer already
// mirrors a camera that faces the user; this flips the picture once more.
Rectangle {
    id: root

    required property CameraPreviewSource previewSource

    color: "black"

    CameraPreviewView {
        anchors.fill: parent
        previewSource: root.previewSource
        transform: Scale {
            origin.x: root.width / 2
            xScale: -1
        }
    }
}
