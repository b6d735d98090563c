import QtQuick
import QtQuick.Controls
import Zadadur

// The plain camera picture beside a diagnostics page, with a caption in its top corner on the reading
// side; nothing is drawn on it. The preview already mirrors a camera that faces the user; `mirrored`
// flips the picture once more, and only the picture.
Rectangle {
    id: root

    required property CameraPreviewSource previewSource
    property bool mirrored: false
    // Lookup keys. The picture stands first in the reading direction: on the left, or on the right when
    // the layout reads from the right.
    property string title: "摄像头参照画面"
    property string note: L10n.mirrored ? "右侧不绘制任何关键点" : "左侧不绘制任何关键点"
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // Where the caption ends: the panel keeps at least this height, and what it holds at its foot more.
    readonly property real captionBottom: 14 + caption.implicitHeight + 20
    // Narrower, a word of the caption would stick out at its smallest size.
    readonly property real leastWidth: 28 + 20 + Math.max(captionTitle.floorWidth, captionNote.floorWidth)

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

    // As wide as its longer line, and no wider than the panel leaves it: a longer language shrinks and
    // then wraps its lines.
    Rectangle {
        objectName: "referenceCaption"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 14
        width: Math.min(Math.ceil(Math.max(captionTitle.widestLine, captionNote.widestLine)) + 20, root.width - 28)
        height: caption.implicitHeight + 20
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.68)

        Column {
            id: caption
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 4

            FittedText {
                id: captionTitle
                width: parent.width
                text: L10n.tr(root.title) + L10n.refresh
                color: "white"
                designFont: Qt.font({pixelSize: Math.round(15 * root.m), weight: Font.DemiBold})
            }
            FittedText {
                id: captionNote
                width: parent.width
                text: L10n.tr(root.note) + L10n.refresh
                color: VisionSkeletonPalette.left
                designFont: Qt.font({pixelSize: Math.round(12 * root.m), weight: Font.DemiBold})
            }
        }
    }
}
