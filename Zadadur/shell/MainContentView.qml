import QtQuick
import QtQuick.Controls
import Zadadur

// The main window's content: the sidebar beside the detail area, inside the display layout that gives
// every view of the window (pushed game screens included) the display point multiplier.
AppDisplayLayout {
    id: root

    required property AppNavigationModel navigationModel
    required property MonitoringScreenViewModel monitoringViewModel
    readonly property real m: pointMultiplier
    readonly property alias detail: detail

    // SplitView keeps its children's order under layout mirroring: in a right-to-left language the
    // sidebar is moved behind the detail area so that it stands on the right.
    function placeSidebar() {
        if ((split.itemAt(0) === sidebar) === L10n.mirrored)
            split.moveItem(L10n.mirrored ? 0 : 1, L10n.mirrored ? 1 : 0)
    }
    Component.onCompleted: placeSidebar()
    Connections {
        target: L10n
        function onLanguageChanged() { root.placeSidebar() }
    }

    SplitView {
        id: split
        objectName: "mainSplit"
        anchors.fill: parent
        orientation: Qt.Horizontal

        SidebarView {
            id: sidebar
            objectName: "sidebar"
            navigationModel: root.navigationModel
            monitoringViewModel: root.monitoringViewModel
            SplitView.minimumWidth: Math.min(220 * root.m, 520)
            SplitView.preferredWidth: Math.min(220 * root.m, 520)
            SplitView.maximumWidth: 560
        }

        DetailView {
            id: detail
            objectName: "detail"
            navigationModel: root.navigationModel
            monitoringViewModel: root.monitoringViewModel
            SplitView.fillWidth: true
        }
    }
}
