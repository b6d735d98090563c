import QtQuick
import QtQuick.Controls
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

    // The rows' titles, at one size.
    FitGroup {
        id: rowTitles
    }

    // Where the window is too low for the rows at their size (the largest display size), the whole
    // column scrolls rather than the list clipping its rows.
    Flickable {
        id: scroller
        objectName: "sidebarScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        // Keeps the row chosen by keyboard in sight.
        function reveal(item) {
            if (!item)
                return
            const top = item.mapToItem(column, 0, 0).y
            if (top < contentY)
                contentY = top
            else if (top + item.height > contentY + height)
                contentY = Math.min(top + item.height - height, contentHeight - height)
        }

        // Positioned by anchors rather than a layout: a layout keeps the old height of a status line
        // that wraps while the layout arranges it.
        Item {
            id: column
            width: scroller.width
            // The picker and the status stay at the bottom while there is room.
            height: Math.max(scroller.height, list.contentHeight + list.topMargin + list.bottomMargin + bottomPart.height)

            ListView {
                id: list
                objectName: "sidebarList"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: column.height - bottomPart.height
                model: ShellCatalogue.sections
                interactive: false
                spacing: 0
                topMargin: 8
                currentIndex: ShellCatalogue.sections.findIndex(s => s.id === root.navigationModel.selectedSection)
                onCurrentItemChanged: if (activeFocus) scroller.reveal(currentItem)
                onActiveFocusChanged: if (activeFocus) scroller.reveal(currentItem)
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
                    titleGroup: rowTitles
                    onClicked: root.navigationModel.selectedSection = modelData.id
                }
            }

            Column {
                id: bottomPart
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right

                MenuSeparator {
                    width: parent.width
                    padding: 0
                }

                Item {
                    width: parent.width
                    height: picker.height + 28

                    AppDisplayPicker {
                        id: picker
                        objectName: "sidebarDisplayPicker"
                        labelVisible: false
                        font.pixelSize: Math.round(17 * root.m)
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: 14
                        width: parent.width - 28
                    }
                }

                Item {
                    width: parent.width
                    height: status.height + 28

                    AirPodsSidebarStatus {
                        id: status
                        objectName: "airPodsSidebarStatus"
                        viewModel: root.monitoringViewModel
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 14
                    }
                }
            }
        }
    }
}
