import QtQuick
import Zadadur

// A round button of the floating panel's card: a symbol on a faint white circle that brightens under
// the pointer. Only the circle takes clicks.
Item {
    id: root

    property string systemName
    property color tint: "white"
    property real size: 40
    property bool isHovering: mouse.containsMouse

    signal clicked()

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Accessible.role: Accessible.Button
    Accessible.name: systemName
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, root.isHovering ? 0.22 : 0.12)
    }

    SymbolIcon {
        objectName: "symbol"
        anchors.centerIn: parent
        width: Math.round(root.size * 0.42)
        height: width
        name: root.systemName
        color: root.tint
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        function inCircle(x, y) {
            const dx = x - width / 2, dy = y - height / 2
            return dx * dx + dy * dy <= (width / 2) * (width / 2)
        }
        onPressed: mouse => mouse.accepted = inCircle(mouse.x, mouse.y)
        onClicked: mouse => { if (inCircle(mouse.x, mouse.y)) root.clicked() }
    }
}
