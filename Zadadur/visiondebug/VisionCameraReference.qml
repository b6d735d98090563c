import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The plain camera picture beside a diagnostics page, with a caption in its top-left corner; nothing is
// drawn on it. The preview already mirrors a camera that faces the user; `mirrored` flips the picture
// once more, and only the picture.
Rectangle {
    id: root

    required property CameraPreviewSource previewSource
    property bool mirrored: false
    // Lookup keys.
    property string title: "摄像头参照画面"
    property string note: "左侧不绘制任何关键点"
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    color: "black"
    clip: true

    CameraPreviewView {
        objectName: "referencePreview"
        anchors.fill: parent
        previewSource: root.previewSource
        transform: Scale {
            origin.x: root.width / 2
            xScale: root.mirrored ? -1 : 1
        }
    }

    Rectangle {
        objectName: "referenceCaption"
        x: 14
        y: 14
        width: caption.implicitWidth + 20
        height: caption.implicitHeight + 20
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.68)

        ColumnLayout {
            id: caption
            anchors.centerIn: parent
            spacing: 4

            Label {
                text: L10n.tr(root.title) + L10n.refresh
                color: "white"
                font.pixelSize: Math.round(15 * root.m)
                font.weight: Font.DemiBold
            }
            Label {
                text: L10n.tr(root.note) + L10n.refresh
                color: VisionSkeletonPalette.left
                font.pixelSize: Math.round(12 * root.m)
                font.weight: Font.DemiBold
            }
        }
    }
}
