import QtQuick
import Zadadur

// The raise-your-wrist restart around a game surface. The game goes inside as content and places a
// GameRestartButton somewhere in it (or, for a page-drawn game, gives a webTarget that asks the page
// where its button is). While the restart is presented, the window is active and the controller is
// enabled, the controller runs and the overlay shows the camera card, the ring and the cursors; a full
// dwell emits restart(). The overlay takes no mouse input: the button stays clickable. Leaving the
// screen stops the controller.
//
//   GameWristRestart {
//       controller: model.wristRestart
//       isPresented: model.isGameOver
//       onRestart: model.restartGame()
//       …game content with a GameRestartButton…
//   }
Item {
    id: root

    property GameWristRestartController controller: null
    property bool isPresented: false
    // Asks the page for its restart button; null for a native GameRestartButton.
    property GameRestartWebTarget webTarget: null
    default property alias content: surface.data

    property bool isWindowActive: false
    property rect nativeTarget: Qt.rect(0, 0, 0, 0)
    readonly property size surfaceSize: Qt.size(surface.width, surface.height)
    readonly property bool shouldRun: isPresented && isWindowActive
    readonly property bool overlayShown: shouldRun && controller !== null && controller.isEnabled

    signal restart()

    Item {
        id: surface
        objectName: "gameRestartSurface"
        anchors.fill: parent

        property var restartButtons: []

        function registerRestartButton(button) {
            surface.restartButtons = surface.restartButtons.concat([button])
            root.updateNativeTarget()
        }
        function unregisterRestartButton(button) {
            surface.restartButtons = surface.restartButtons.filter(b => b !== button)
            root.updateNativeTarget()
        }
        function restartButtonMoved() {
            root.updateNativeTarget()
        }
    }

    GameWindowActivityObserver {
        width: 0
        height: 0
        onActivityChanged: function(active) { root.isWindowActive = active }
    }

    Loader {
        active: root.overlayShown
        sourceComponent: GameWristRestartOverlay {
            objectName: "gameWristRestartOverlay"
            controller: root.controller
            surfaceSize: root.surfaceSize
        }
    }

    GameRestartWebTargetPoller {
        controller: root.controller
        webTarget: root.webTarget
        active: root.overlayShown
        surfaceSize: root.surfaceSize
    }

    // The last non-empty frame among the buttons wins; none shown gives the zero rectangle.
    function updateNativeTarget() {
        let frame = Qt.rect(0, 0, 0, 0)
        for (const button of surface.restartButtons) {
            const next = button.surfaceFrame
            if (next.width > 0 && next.height > 0)
                frame = next
        }
        const known = root.nativeTarget
        if (frame.x === known.x && frame.y === known.y && frame.width === known.width && frame.height === known.height)
            return
        root.nativeTarget = frame
        if (!root.webTarget && root.controller)
            root.controller.updateTarget(root.nativeTarget, root.surfaceSize)
    }

    function syncController() {
        if (!root.controller)
            return
        if (root.shouldRun)
            root.controller.start(function() { root.restart() })
        else
            root.controller.stop()
    }

    onSurfaceSizeChanged: {
        if (root.controller)
            root.controller.updateTarget(root.webTarget ? Qt.rect(0, 0, 0, 0) : root.nativeTarget, root.surfaceSize)
    }
    onShouldRunChanged: root.syncController()
    onControllerChanged: root.syncController()
    Component.onCompleted: root.syncController()
    Component.onDestruction: {
        if (root.controller)
            root.controller.stop()
    }

    Connections {
        target: root.controller
        function onIsEnabledChanged() { root.syncController() }
    }
}
