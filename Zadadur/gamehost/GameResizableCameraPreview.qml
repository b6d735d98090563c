import QtQuick
import QtQuick.Controls
import Zadadur

// A camera preview in a 4:3 card with rounded corners whose width the player changes by dragging the
// handle in the bottom leading corner (towards the reading side or down enlarges: left, or right in a
// right-to-left layout), 244 to 720 points, with a size readout while dragging. The screen owns the width: it binds previewWidth and takes it back from
// previewWidthChanged. The preview goes inside as the content.
// Where the window leaves less room below the card's top than its height (a short window under a tall
// bar), the card is drawn smaller, keeping bottomMargin to the window's edge, so that its handle stays
// in reach; the width the player chose comes back when the room does. Inside a scrolling view the card
// keeps its size: the view scrolls to it. A screen that puts something beside the card caps its width
// with maximumShownWidth, the chosen width again coming back with the room.
Item {
    id: root

    default property alias content: clip.content
    property real previewWidth: 320
    property real bottomMargin: 20
    property real maximumShownWidth: Number.POSITIVE_INFINITY
    // The width when the current drag began; undefined while idle.
    property var dragStartWidth: undefined
    readonly property bool dragging: dragStartWidth !== undefined
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The window's height below the card's top; infinite inside a scrolling view or out of a window.
    readonly property real roomBelow: {
        const windowHeight = root.Window.height
        if (!root.Window.window || !(windowHeight > 0))
            return Number.POSITIVE_INFINITY
        // Reading each ancestor's place makes this follow whatever moves the card.
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof Flickable)
                return Number.POSITIVE_INFINITY
            void item.y
        }
        return windowHeight - root.mapToItem(null, 0, 0).y
    }
    readonly property real shownWidth: Math.max(0, Math.min(previewWidth, maximumShownWidth,
                                                            GameCameraPreviewRules.cardWidth(roomBelow - bottomMargin)))
    readonly property int roundedWidth: GameCameraPreviewRules.roundedPoints(shownWidth)
    readonly property int roundedHeight: GameCameraPreviewRules.roundedPoints(GameCameraPreviewRules.cardHeight(shownWidth))

    implicitWidth: shownWidth
    implicitHeight: GameCameraPreviewRules.cardHeight(shownWidth)
    width: implicitWidth
    height: implicitHeight

    GameRoundedClip {
        id: clip
        // A camera picture keeps the camera's (or the mirror's) direction.
        objectName: "cameraPreview"
        anchors.fill: parent
        radius: 12
        strokeColor: Qt.rgba(1, 1, 1, 0.28)
    }

    Rectangle {
        objectName: "cameraPreviewSizeReadout"
        visible: root.dragging
        anchors.centerIn: parent
        width: readout.implicitWidth + 18
        height: readout.implicitHeight + 10
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.72)

        Text {
            id: readout
            objectName: "cameraPreviewSizeReadoutText"
            anchors.centerIn: parent
            text: L10n.format("%lld × %lld", [root.roundedWidth, root.roundedHeight]) + L10n.refresh
            color: "white"
            font.family: AppFonts.tabularDigitsFamily
            font.pixelSize: Math.round(20 * root.m)
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        id: handle
        objectName: "cameraPreviewResizeHandle"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 7
        width: 44
        height: 44
        radius: 7
        color: Qt.rgba(0, 0, 0, 0.72)
        border.color: Qt.rgba(1, 1, 1, 0.35)
        border.width: 1

        Accessible.role: Accessible.Button
        Accessible.name: L10n.tr("Resize camera preview") + L10n.refresh
        Accessible.description: L10n.format("Width %lld, height %lld", [root.roundedWidth, root.roundedHeight]) + L10n.refresh

        SymbolIcon {
            anchors.centerIn: parent
            width: Math.round(20 * root.m)
            height: width
            name: root.LayoutMirroring.enabled ? "arrow.up.left.and.arrow.down.right" : "arrow.up.right.and.arrow.down.left"
            color: "white"
        }

        MouseArea {
            id: dragArea
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            property point pressPoint

            onPressed: function(mouse) {
                dragArea.pressPoint = dragArea.mapToItem(null, mouse.x, mouse.y)
            }
            onPositionChanged: function(mouse) {
                if (!dragArea.pressed)
                    return
                const now = dragArea.mapToItem(null, mouse.x, mouse.y)
                root.drag(now.x - dragArea.pressPoint.x, now.y - dragArea.pressPoint.y)
            }
            onReleased: root.endDrag()
            onCanceled: root.endDrag()

            ToolTip.visible: dragArea.containsMouse && !root.dragging
            ToolTip.delay: 600
            ToolTip.text: L10n.tr("Drag to resize camera preview") + L10n.refresh
        }
    }

    // One step of a drag by the total translation (dx, dy) since it began.
    function drag(dx, dy) {
        if (root.dragStartWidth === undefined)
            root.dragStartWidth = root.shownWidth
        // The rules take the left-to-right handle: a mirrored one enlarges to the right.
        root.previewWidth = GameCameraPreviewRules.resizedWidth(root.dragStartWidth,
                                                                root.LayoutMirroring.enabled ? -dx : dx, dy)
    }

    function endDrag() {
        root.dragStartWidth = undefined
    }
}
