import QtQuick
import Zadadur

// A posture picture by its image name, fitted into a square; a new picture cross-fades over the old in
// 0.3 s.
Item {
    id: root

    property string assetName
    property real side: 36

    width: side
    height: side

    property string shownName: ""
    onAssetNameChanged: {
        if (shownName === assetName)
            return
        previous.source = current.source
        previous.opacity = 1
        current.opacity = 0
        shownName = assetName
        fade.restart()
    }
    Component.onCompleted: shownName = assetName

    Image {
        id: previous
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(root.side * 2, root.side * 2)
        opacity: 0
        visible: opacity > 0
    }
    Image {
        id: current
        objectName: "postureImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(root.side * 2, root.side * 2)
        source: root.shownName.length > 0 ? ShellCatalogue.imageUrl(root.shownName) : ""
    }

    ParallelAnimation {
        id: fade
        NumberAnimation { target: current; property: "opacity"; to: 1; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: previous; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
    }
}
