import QtQuick
import Zadadur

// The ski page on the Ski screen: the page's web view over the whole item, with the coordinator that
// owns the page's host and bridge. Made once per page: the screen makes a new one for a renderer retry,
// and this one's destruction tears its page down. The page's text size follows the display multiplier,
// its texts' direction the screen's.
Item {
    id: root

    required property SkiGameViewModel viewModel
    readonly property real pointMultiplier: AppDisplayLayout.displayPointMultiplier
    // Mirrored as the screen around it is (read, the attached property gives the inherited state).
    readonly property bool rightToLeft: root.LayoutMirroring.enabled
    readonly property alias coordinator: coordinator
    // The web view of this page; kept as made, so the surface never sees it go before itself.
    property GameWebView host: null

    SkiWebSceneViewCoordinator {
        id: coordinator
        viewModel: root.viewModel
    }

    Loader {
        anchors.fill: parent
        active: root.host !== null
        sourceComponent: GameWebSurface {
            objectName: "skiPageSurface"
            host: root.host
        }
    }

    onPointMultiplierChanged: coordinator.setReadabilityMultiplier(root.pointMultiplier)
    onRightToLeftChanged: coordinator.setRightToLeft(root.rightToLeft)

    Component.onCompleted: {
        root.host = coordinator.makeWebView()
        coordinator.setReadabilityMultiplier(root.pointMultiplier)
        coordinator.setRightToLeft(root.rightToLeft)
    }
    Component.onDestruction: coordinator.tearDown()
}
