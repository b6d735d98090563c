import QtQuick
import QtQuick.Controls
import Zadadur

// Mirrors the popups of the window this item is in (menus, the lists of combo boxes, dialogs, tool tips)
// in a right-to-left language. A popup is laid out in its window's overlay, not inside the item that opens
// it, so the mirroring a window sets on its items never reaches it: this sets it on the overlay, for every
// popup the window shows. One in each window that mirrors; it draws nothing.
Item {
    id: root

    visible: false
    width: 0
    height: 0

    readonly property Item overlay: root.Overlay.overlay

    Binding {
        target: root.overlay
        property: "LayoutMirroring.enabled"
        value: L10n.mirrored
    }
    Binding {
        target: root.overlay
        property: "LayoutMirroring.childrenInherit"
        value: true
    }
}
