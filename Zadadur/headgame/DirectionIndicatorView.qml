import QtQuick
import QtQuick.Controls
import Zadadur

// Where the player looks: the direction's symbol in its colour over its word, optionally on a dark plate.
// Given a width, the word wraps, and shrinks a little if it must, inside it rather than spilling over its
// neighbours.
Rectangle {
    id: root

    // A HeadDirection raw value ("Forward" … "Unknown").
    property string direction: "Unknown"
    property bool showBackground: true
    readonly property var look: StarshipScreenRules.directionLook(root.direction)
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property real inset: root.showBackground ? 12 : 4

    implicitWidth: Math.max(symbol.width, word.implicitWidth) + 2 * root.inset
    implicitHeight: column.implicitHeight + 2 * root.inset
    radius: root.showBackground ? 12 : 0
    color: root.showBackground ? Qt.rgba(0, 0, 0, 0.6) : "transparent"

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 8

        SymbolIcon {
            id: symbol
            objectName: "directionSymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.look.icon
            color: root.look.color
            width: Math.round(60 * root.m)
            height: Math.round(60 * root.m)
        }
        Label {
            id: word
            objectName: "directionWord"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - 2 * root.inset))
            text: L10n.tr(root.look.wordKey) + L10n.refresh
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Math.round(20 * root.m)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            // A long word ("straight") may come down a little to fit the frame.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(14 * root.m)
            elide: Text.ElideRight
        }
    }
}
