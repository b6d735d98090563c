import QtQuick
import Zadadur

// The runner page under the runner screen: the page's web view over the whole item, with the
// coordinator that owns the page's host, bridge and poller. Made once per page: the screen makes a new
// one for a renderer retry, and this one's destruction tears its page down. The coordinator hears every
// change of the model's session token and of the display multiplier.
Item {
    id: root

    required property MarathonRunnerGameViewModel viewModel
    readonly property real pointMultiplier: AppDisplayLayout.displayPointMultiplier
    readonly property alias coordinator: coordinator
    // The web view of this page; kept as made, so the surface never sees it go before itself.
    property GameWebView host: null

    objectName: "marathonWebSceneView"

    MarathonRunnerWebSceneCoordinator {
        id: coordinator
        viewModel: root.viewModel
    }

    Loader {
        anchors.fill: parent
        active: root.host !== null
        sourceComponent: GameWebSurface {
            objectName: "marathonPageSurface"
            host: root.host
        }
    }

    readonly property double sessionToken: root.viewModel.sceneSessionToken

    onSessionTokenChanged: coordinator.updateSession(root.sessionToken)
    onPointMultiplierChanged: coordinator.setReadabilityMultiplier(root.pointMultiplier)

    Component.onCompleted: {
        root.host = coordinator.makeWebView()
        coordinator.setReadabilityMultiplier(root.pointMultiplier)
        coordinator.updateSession(root.sessionToken)
    }
    Component.onDestruction: coordinator.tearDown()
}
