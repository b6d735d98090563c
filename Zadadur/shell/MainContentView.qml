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
