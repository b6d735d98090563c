import QtQuick
import QtMultimedia
import Zadadur

// The live picture of a capture, filling the view: cropped, keeping its proportions, never with bars.
// Whatever capture the source holds is shown, so a new capture appears at once.
Item {
    id: root

    required property CameraPreviewSource previewSource

    VideoOutput {
        id: output
        objectName: "cameraPreviewOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }

    Binding {
        target: root.previewSource
        property: "videoSink"
        value: output.videoSink
    }
}
