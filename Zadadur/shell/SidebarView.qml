import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The main window's sidebar: one row per section (the selection is the navigation model's), the
// display-size picker and the AirPods status. The rows are one stop in the Tab cycle, where Up and
// Down choose the section, as in a desktop list.
Pane {
    id: root

    required property AppNavigationModel navigationModel
    required property MonitoringScreenViewModel monitoringViewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    padding: 0

    function chooseSectionAt(index) {
        const sections = ShellCatalogue.sections
        if (index >= 0 && index < sections.length)
            root.navigationModel.selectedSection = sections[index].id
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: list
            objectName: "sidebarList"
            model: ShellCatalogue.sections
            clip: true
            spacing: 0
            topMargin: 8
            currentIndex: ShellCatalogue.sections.findIndex(s => s.id === root.navigationModel.selectedSection)
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.List
            activeFocusOnTab: true
            // The keys choose the section; the current row then follows the selection.
            keyNavigationEnabled: false
            Keys.onUpPressed: root.chooseSectionAt(list.currentIndex - 1)
            Keys.onDownPressed: root.chooseSectionAt(list.currentIndex + 1)

            delegate: SidebarRow {
                required property var modelData
                width: ListView.view.width
                section: modelData
                selected: root.navigationModel.selectedSection === modelData.id
                keyboardFocus: selected && list.activeFocus
                onClicked: root.navigationModel.selectedSection = modelData.id
            }
        }

        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }

        AppDisplayPicker {
            objectName: "sidebarDisplayPicker"
            labelVisible: false
            font.pixelSize: Math.round(17 * root.m)
            Layout.margins: 14
        }

        AirPodsSidebarStatus {
            objectName: "airPodsSidebarStatus"
            viewModel: root.monitoringViewModel
            Layout.fillWidth: true
            Layout.margins: 14
        }
    }
}
