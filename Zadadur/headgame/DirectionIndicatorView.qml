import QtQuick
import QtQuick.Controls
import Zadadur

// Where the player looks: the direction's symbol in its colour over its word, optionally on a dark plate.
// Given a width, a longer word first shrinks a little and then wraps between words inside it, rather than
// spilling over its neighbours; a word is never broken.
Rectangle {
    id: root

    // A HeadDirection raw value ("Forward" … "Unknown").
    property string direction: "Unknown"
    property bool showBackground: true
    readonly property var look: StarshipScreenRules.directionLook(root.direction)
    // A host drawn smaller than the rest hands down its own.
    property real m: AppDisplayLayout.displayPointMultiplier
    readonly property real inset: root.showBackground ? 12 : 4

    implicitWidth: Math.max(symbol.width, word.widestLine) + 2 * root.inset
    implicitHeight: column.implicitHeight + 2 * root.inset
    radius: root.showBackground ? 12 : 0
    color: root.showBackground ? Qt.rgba(0, 0, 0, 0.6) : "transparent"

    Column {
        id: column
        // Its arrow shows the way the head turns, whichever way the language reads.
        objectName: "directionLook"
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
        FittedText {
            id: word
            objectName: "directionWord"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, root.width - 2 * root.inset)
            text: L10n.tr(root.look.wordKey) + L10n.refresh
            textFormat: Text.PlainText
            color: "white"
            designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
