import QtQuick
import Zadadur

// The label of the settings card's wide buttons: a symbol and a title in ink, centred. Given the room
// the button leaves (availableWidth), a longer title shrinks and then wraps between words; the titles of
// the card's other wide buttons (sharedTitles) take the same size.
Item {
    id: root

    property string title
    property string symbol
    property font font
    property real availableWidth
    property var sharedTitles: []
    property color color: DuvidizPalette.ink
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    implicitWidth: row.width
    implicitHeight: row.height

    // The title's width on one line at its designed size, with the fallback fonts of every script.
    Text {
        id: whole
        visible: false
        text: root.title
        textFormat: Text.PlainText
        font: root.font
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        SymbolIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(22 * root.m)
            height: width
            name: root.symbol
            color: root.color
        }
        FittedText {
            id: title
            objectName: "wideButtonTitle"
            anchors.verticalCenter: parent.verticalCenter
            readonly property real room: Math.max(0, root.availableWidth - icon.width - row.spacing)
            width: Math.min(Math.ceil(whole.implicitWidth), room)
            fitGroup: FitGroup { texts: root.sharedTitles; room: title.room }
            text: root.title
            textFormat: Text.PlainText
            designFont: root.font
            color: root.color
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
