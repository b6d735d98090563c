import QtQuick
import Qt5Compat.GraphicalEffects

// Holds its children clipped to a rounded rectangle and outlined by it. The rounded clip needs the
// hardware renderer; the software renderer (offscreen tests) clips to the plain rectangle.
Item {
    id: root

    default property alias content: holder.data
    property real radius: 12
    property color strokeColor: Qt.rgba(1, 1, 1, 0.4)

    Item {
        id: holder
        anchors.fill: parent
        clip: true
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: holder.width
                height: holder.height
                radius: root.radius
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: root.strokeColor
        border.width: 1
    }
}
