import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A compact button that opens the list of cameras: one entry per camera (a check mark on the selected
// one), then a divider and the entry that refreshes the list. In the toolbar form it is an icon-only tool
// button; stand-alone it is a dark rounded 44-point button. It holds no state: the list, the selection
// and what a pick does belong to the screen. The button, the menu's texts and symbols and the rows' room
// beside them grow with the display size, in the main window's toolbar as in its content.
AbstractButton {
    id: root

    // Entries in list order: {id, name, isExternal} maps, as MonitoringScreenViewModel.availableCameras.
    property var availableCameras: []
    // The selected camera as such a map; an empty map (or none) when no camera is selected.
    property var selectedCamera: ({})
    // Title of the refresh entry, a lookup key.
    property string refreshTitle: "刷新摄像头列表"
    property bool isToolbarItem: false

    readonly property bool hasSelection: !!selectedCamera && selectedCamera.id !== undefined
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The button and the rows' padding keep their size at "Large · 1×" and grow from it, as the window's
    // dialogs do.
    readonly property real growth: AppDisplayLayout.displayGrowth
    readonly property alias menu: menu

    signal select(string cameraID)
    signal refresh()

    function isSelected(camera) {
        return root.hasSelection && camera.id === root.selectedCamera.id
    }

    implicitWidth: Math.round((isToolbarItem ? 40 : 44) * growth)
    implicitHeight: Math.round((isToolbarItem ? 32 : 44) * growth)
    padding: 0
    hoverEnabled: true
    onClicked: menu.open()

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: L10n.tr("选择摄像头") + L10n.refresh
    // The selected camera's name, as it comes (not a key).
    Accessible.description: root.hasSelection ? String(root.selectedCamera.name ?? "")
                                              : L10n.tr("未选择摄像头") + L10n.refresh
    // Only while the button is in a window: a hover can reach it while its window is being torn down.
    ToolTip.visible: hovered && !menu.visible && root.Window.window !== null
    ToolTip.delay: 600
    ToolTip.text: L10n.tr("选择摄像头") + L10n.refresh

    background: Rectangle {
        radius: Math.round((root.isToolbarItem ? 6 : 16) * root.growth)
        color: root.isToolbarItem ? (root.down || root.hovered ? AppPalette.withOpacity(AppPalette.primary, root.down ? 0.16 : 0.08)
                                                                : "transparent")
                                  : Qt.rgba(0, 0, 0, 0.65)
    }

    contentItem: Item {
        SymbolIcon {
            objectName: "cameraSelectorSymbol"
            anchors.centerIn: parent
            // The stand-alone symbol is drawn at a title's size.
            width: Math.round((root.isToolbarItem ? 22 : 26) * root.growth)
            height: width
            name: "camera.badge.ellipsis"
            color: root.isToolbarItem ? AppPalette.primary : "white"
        }
    }

    Menu {
        id: menu
        objectName: "cameraMenu"
        // As wide as its widest entry (a translation may be longer than the style's default width),
        // within the window; in the toolbar it opens towards the window's inside from the trailing edge.
        readonly property real widestEntry: {
            let widest = 0
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth)
            }
            return widest
        }
        width: Math.min(Math.max(menu.implicitWidth, menu.widestEntry + menu.leftPadding + menu.rightPadding),
                        root.Window.width > 0 ? root.Window.width : Number.POSITIVE_INFINITY)
        // Stand-alone it opens from the button's leading edge, in the toolbar from its trailing edge.
        x: root.isToolbarItem !== root.mirrored ? root.width - menu.width : 0
        y: root.height
        // The window's text size, also where a screen is hosted in a window of its own.
        font.pixelSize: Math.round(17 * root.m)

        Instantiator {
            model: root.availableCameras
            delegate: MenuItem {
                id: entry

                required property var modelData
                readonly property string cameraID: String(modelData.id)
                readonly property bool isChecked: root.isSelected(modelData)

                objectName: "cameraMenuEntry"
                padding: Math.round(6 * root.growth)
                text: String(modelData.name ?? "")
                onTriggered: root.select(entry.cameraID)

                contentItem: RowLayout {
                    spacing: Math.round(8 * root.growth)

                    SymbolIcon {
                        objectName: "cameraEntrySymbol"
                        name: entry.modelData.isExternal ? "camera.viewfinder" : "camera.fill"
                        color: AppPalette.primary
                        Layout.preferredWidth: Math.round(18 * root.m)
                        Layout.preferredHeight: Math.round(18 * root.m)
                    }
                    Label {
                        objectName: "cameraEntryName"
                        // On the layout's reading side, whichever script the camera's name is in.
                        horizontalAlignment: Text.AlignLeft
                        text: entry.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    SymbolIcon {
                        objectName: "cameraEntryCheckmark"
                        visible: entry.isChecked
                        name: "checkmark"
                        color: AppPalette.primary
                        Layout.preferredWidth: Math.round(16 * root.m)
                        Layout.preferredHeight: Math.round(16 * root.m)
                    }
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }

        MenuSeparator {
            objectName: "cameraMenuDivider"
        }
        MenuItem {
            id: refreshEntry
            objectName: "cameraMenuRefresh"
            padding: Math.round(6 * root.growth)
            text: L10n.tr(root.refreshTitle) + L10n.refresh
            onTriggered: root.refresh()

            contentItem: RowLayout {
                spacing: Math.round(8 * root.growth)

                SymbolIcon {
                    name: "arrow.clockwise"
                    color: AppPalette.primary
                    Layout.preferredWidth: Math.round(18 * root.m)
                    Layout.preferredHeight: Math.round(18 * root.m)
                }
                // A menu held to a narrow window's width wraps its title rather than cutting it.
                Label {
                    objectName: "cameraRefreshTitle"
                    text: refreshEntry.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}
