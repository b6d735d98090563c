import QtQuick
import Zadadur

// A resource picture that plays when it is a GIF; no file leaves the area empty.
Item {
    id: root
    // The head turns the way the picture shows, whichever way the language reads.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // The file, as HeadGameOnboardingViewModel.loadBundleImage() finds it (empty when missing).
    property url source
    property string fileExtension: "gif"

    AnimatedImage {
        objectName: "animatedImage"
        anchors.fill: parent
        source: root.source
        fillMode: Image.PreserveAspectFit
        playing: root.fileExtension.toLowerCase() === "gif" && root.source.toString().length > 0
    }
}
