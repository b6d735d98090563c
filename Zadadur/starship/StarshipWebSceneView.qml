import QtQuick
import Zadadur

// The Starship page for one appearance: its coordinator builds and runs the page, the web surface shows
// it. The coordinator hears every change of the model (session, suspension) and of the display
// multiplier; the item going away tears the page down.
Item {
    id: root

    property HeadControlledGameViewModel model: null
    readonly property real pointMultiplier: AppDisplayLayout.displayPointMultiplier
    readonly property alias coordinator: coordinator

    objectName: "starshipWebSceneView"

    StarshipWebSceneCoordinator {
        id: coordinator
        model: root.model
        onSnapshotRequested: root.takeSnapshot()
    }

    Loader {
        id: surface
        anchors.fill: parent
        active: coordinator.webView !== null
        sourceComponent: Component {
            GameWebSurface {
                objectName: "starshipWebSurface"
                host: coordinator.webView
            }
        }
    }

    function updateView() {
        if (root.model === null)
            return
        coordinator.setReadabilityMultiplier(root.pointMultiplier)
        coordinator.update(root.model.sceneSessionToken, root.model.areHostWatchdogsSuspended)
    }

    // The page picture as the compositor shows it (WebGL included).
    function takeSnapshot() {
        if (surface.item === null)
            return
        surface.item.grabToImage(function(result) {
            if (coordinator !== null)
                coordinator.acceptSnapshot(result.image)
        })
    }

    Connections {
        target: root.model
        function onStateChanged() { root.updateView() }
    }

    onPointMultiplierChanged: root.updateView()
    Component.onCompleted: {
        coordinator.makeWebView()
        root.updateView()
    }
    Component.onDestruction: coordinator.tearDown()
}
