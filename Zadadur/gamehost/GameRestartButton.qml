import QtQuick
import QtQuick.Controls
import Zadadur

// The round restart button of a game screen, placed anywhere inside GameWristRestart's content: its
// disc is what the mouse clicks (onClicked is the button's action), and its square, measured in the
// restart surface, is the target the raised wrist dwells on.
AbstractButton {
    id: root

    property string title
    property color color: "#ff3b30"
    // The restart surface this button measures itself in: the nearest enclosing one.
    readonly property Item surface: {
        for (let item = root.parent; item; item = item.parent) {
            if (item.objectName === "gameRestartSurface")
                return item
        }
        return null
    }
    // The button's square in surface points; zero while it is not shown.
    readonly property rect surfaceFrame: {
        const surface = root.surface
        if (!surface || !root.visible)
            return Qt.rect(0, 0, 0, 0)
        // Reading every position on the way makes a move of any ancestor measure again.
        for (let item = root; item && item !== surface; item = item.parent)
            void (item.x + item.y + item.width + item.height + item.visible)
        return root.mapToItem(surface, 0, 0, root.width, root.height)
    }
    // A screen that draws its end smaller than the rest to fit hands down its own.
    property real m: AppDisplayLayout.displayPointMultiplier

    width: Math.round(144 * m)
    height: Math.round(144 * m)
    Accessible.name: root.title

    // Only the disc reacts.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.width / 2
            return Math.hypot(point.x - r, point.y - root.height / 2) <= r
        }
    }

    background: Rectangle {
        radius: width / 2
        color: root.color
        opacity: root.down ? 0.85 : 1
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 8

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.round(28 * root.m)
                height: width
                name: "arrow.clockwise"
                color: "white"
            }
            // Inside the disc: a longer title shrinks, then wraps between words.
            FittedText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.round(root.width * 0.8)
                text: root.title
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                designFont: Qt.font({ pixelSize: Math.round(20 * root.m), bold: true })
            }
        }
    }

    property Item registeredSurface: null
    function register() {
        if (root.registeredSurface === root.surface)
            return
        if (root.registeredSurface)
            root.registeredSurface.unregisterRestartButton(root)
        root.registeredSurface = root.surface
        if (root.registeredSurface)
            root.registeredSurface.registerRestartButton(root)
    }
    onSurfaceChanged: root.register()
    onSurfaceFrameChanged: if (root.registeredSurface) root.registeredSurface.restartButtonMoved()
    Component.onCompleted: root.register()
    Component.onDestruction: if (root.registeredSurface) root.registeredSurface.unregisterRestartButton(root)
}
