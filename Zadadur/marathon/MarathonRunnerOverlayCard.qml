import QtQuick
import Zadadur

// The card of the runner's permission and game-over overlays: its content on black 78 % with a thin
// light outline, sized to the content. It dims nothing around it.
Rectangle {
    id: root

    default property alias content: holder.data
    readonly property real padding: 28
    // The room across it stands in: the part of the screen in sight where the screen scrolls sideways.
    property real roomWidth: parent ? parent.width : 1e6
    // The widest content that room leaves, with a margin on either side.
    readonly property real maximumContentWidth: roomWidth - 2 * padding - 2 * 16

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding
    radius: 18
    color: Qt.rgba(0, 0, 0, 0.78)
    border.color: Qt.rgba(1, 1, 1, 0.18)
    border.width: 1

    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: childrenRect.width
        height: childrenRect.height
    }
}
