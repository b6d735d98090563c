import QtQuick
import QtQuick.Controls
import Zadadur

// The application's menu bar, for the main window. Its actions work on `window` (the window that holds
// the menu bar) and its focused item; "关于 Zadadur" is handed to the owner through aboutRequested().
// The Command shortcuts of other desktops are Ctrl here.
MenuBar {
    id: root

    property var window: null

    signal aboutRequested()

    // The style's rows and titles keep the room of a small Latin text at every display size: the titles
    // run together (a two-word title reads as one phrase with the next) and a script that reaches above
    // the Latin line (Devanagari's vowel signs) meets the row's edge. Their room grows with the text.
    readonly property int rowPadding: Math.round(0.35 * root.font.pixelSize)

    // The titles at the window's text size where they fit the bar with their gaps; where they do not
    // (French at the largest display size in the smallest window), they shrink alike, down to 70 %.
    readonly property int titlePixelSize: {
        const design = root.font.pixelSize
        let size = design
        while (size > Math.floor(0.7 * design) && root.titlesWidth(size) > root.availableWidth)
            --size
        return size
    }
    function titleGap(pixelSize) {
        return Math.round(0.6 * pixelSize)
    }
    function titlesWidth(pixelSize) {
        const font = Qt.font({ family: root.font.family, weight: root.font.weight, pixelSize: pixelSize })
        let width = 0
        for (let i = 0; i < root.count; ++i) {
            const menu = root.menuAt(i)
            if (menu)
                width += Math.ceil(TextFit.naturalWidth(menu.title, font)) + 2 * root.titleGap(pixelSize)
        }
        return width
    }

    delegate: MenuBarItem {
        font.pixelSize: root.titlePixelSize
        topPadding: root.rowPadding
        bottomPadding: root.rowPadding
        leftPadding: root.titleGap(font.pixelSize)
        rightPadding: leftPadding
    }

    // A menu as wide as its widest entry in the chosen language and display size: the style's menus keep
    // one width whatever their entries say. Never wider than the window that shows it.
    component FittingMenu: Menu {
        id: menu
        // The bar opens a menu from its title's left edge; reading from the right, the menu lines up with
        // the title's right edge instead (set at each opening: the language may have changed since).
        onAboutToShow: {
            if (menu.parent)
                menu.x = root.mirrored ? menu.parent.width - menu.width : 0
        }
        delegate: Component {
            MenuItem {
                padding: root.rowPadding
            }
        }
        width: {
            let widest = menu.implicitWidth
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry)
                    widest = Math.max(widest, Math.ceil(entry.implicitWidth) + menu.leftPadding + menu.rightPadding)
            }
            return root.window ? Math.min(widest, root.window.width) : widest
        }
    }

    function focusedItemCall(method) {
        const item = root.window ? root.window.activeFocusItem : null
        if (item && typeof item[method] === "function")
            item[method]()
    }

    FittingMenu {
        objectName: "applicationMenu"
        title: "Zadadur"
        Action {
            objectName: "aboutAction"
            text: L10n.tr("关于 Zadadur") + L10n.refresh
            onTriggered: root.aboutRequested()
        }
        MenuSeparator {}
        Action {
            objectName: "hideAction"
            text: L10n.tr("隐藏 Zadadur") + L10n.refresh
            shortcut: "Ctrl+H"
            onTriggered: WindowActions.hideApplication()
        }
        Action {
            objectName: "showAllAction"
            text: L10n.tr("全部显示") + L10n.refresh
            onTriggered: WindowActions.showAll()
        }
        MenuSeparator {}
        Action {
            objectName: "quitAction"
            text: L10n.tr("退出 Zadadur") + L10n.refresh
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    FittingMenu {
        objectName: "fileMenu"
        title: L10n.tr("文件") + L10n.refresh
        Action {
            objectName: "closeWindowAction"
            text: L10n.tr("关闭窗口") + L10n.refresh
            shortcut: "Ctrl+W"
            onTriggered: if (root.window) root.window.close()
        }
    }

    FittingMenu {
        objectName: "editMenu"
        title: L10n.tr("编辑") + L10n.refresh
        Action {
            text: L10n.tr("剪切") + L10n.refresh
            shortcut: "Ctrl+X"
            onTriggered: root.focusedItemCall("cut")
        }
        Action {
            text: L10n.tr("拷贝") + L10n.refresh
            shortcut: "Ctrl+C"
            onTriggered: root.focusedItemCall("copy")
        }
        Action {
            text: L10n.tr("粘贴") + L10n.refresh
            shortcut: "Ctrl+V"
            onTriggered: root.focusedItemCall("paste")
        }
        Action {
            text: L10n.tr("全选") + L10n.refresh
            shortcut: "Ctrl+A"
            onTriggered: root.focusedItemCall("selectAll")
        }
    }

    FittingMenu {
        objectName: "viewMenu"
        title: L10n.tr("显示") + L10n.refresh
        Action {
            objectName: "fullScreenAction"
            text: L10n.tr("进入全屏") + L10n.refresh
            shortcut: "Ctrl+F"
            onTriggered: {
                if (!root.window)
                    return
                root.window.visibility = root.window.visibility === Window.FullScreen ? Window.Windowed : Window.FullScreen
            }
        }
    }

    FittingMenu {
        objectName: "windowMenu"
        title: L10n.tr("窗口") + L10n.refresh
        Action {
            text: L10n.tr("最小化") + L10n.refresh
            shortcut: "Ctrl+M"
            onTriggered: if (root.window) root.window.showMinimized()
        }
        Action {
            text: L10n.tr("缩放") + L10n.refresh
            onTriggered: {
                if (!root.window)
                    return
                if (root.window.visibility === Window.Maximized)
                    root.window.showNormal()
                else
                    root.window.showMaximized()
            }
        }
        MenuSeparator {}
        Action {
            text: L10n.tr("全部置于前面") + L10n.refresh
            onTriggered: WindowActions.arrangeInFront()
        }
    }
}
