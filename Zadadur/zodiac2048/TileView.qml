import QtQuick
import Zadadur

// One board cell: the well and, above it, the zodiac animal of the tile's value, or a question mark when
// the value has no picture. The tile shows no number.
Item {
    id: root

    // The tile value; 0 is an empty cell.
    property int value: 0
    readonly property string imageSource: root.value > 0 ? Zodiac2048ScreenRules.tileImageSource(root.value) : ""

    Rectangle {
        objectName: "tileWell"
        anchors.fill: parent
        radius: 6
        color: DuvidizPalette.mist
    }
    Image {
        objectName: "tileImage"
        visible: root.imageSource !== ""
        anchors.fill: parent
        anchors.margins: 4
        source: root.imageSource
        sourceSize: Qt.size(Math.max(1, width) * 2, Math.max(1, height) * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    SymbolIcon {
        objectName: "tileUnknownSymbol"
        visible: root.value >= 1 && root.imageSource === ""
        anchors.fill: parent
        anchors.margins: 10
        name: "questionmark.circle"
        color: Qt.rgba(DuvidizPalette.ink.r, DuvidizPalette.ink.g, DuvidizPalette.ink.b, 0.5)
    }
}
