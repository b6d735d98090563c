import QtQuick
import QtQuick.Controls
import Zadadur

// A button of the runner's overlay cards: its title (already looked up) and symbol in one colour on a
// rounded background.
AbstractButton {
    id: root

    property string symbol
    property color foreground: "white"
    property color fill: Qt.rgba(1, 1, 1, 0.16)
    property real cornerRadius: 10
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    leftPadding: 18
    rightPadding: 18
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: true
    Accessible.name: root.text

    background: Rectangle {
        radius: root.cornerRadius
        color: root.fill
        opacity: root.down ? 0.8 : 1
    }
    contentItem: Row {
        spacing: 8

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(24 * root.m)
            height: width
            name: root.symbol
            color: root.foreground
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.foreground
            font.pixelSize: Math.round(24 * root.m)
            font.weight: Font.DemiBold
        }
    }
}
