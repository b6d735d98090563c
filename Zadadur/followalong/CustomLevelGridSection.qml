import QtQuick
import Zadadur

// The custom levels of a follow-along level picker, one cell of the picker's grid per tile: a tile per
// level in the order given, then always the import tile. It decides nothing: the picker acts on play,
// delete and import.
Repeater {
    id: root

    // "dance", "kungFu" or "workout".
    property string game
    // {id, title} per level.
    property var customLevels: []
    // Width of a cell of the grid the tiles fill.
    property real cellWidth: 110

    signal play(string levelId)
    signal deleteLevel(string levelId)
    signal importTapped()

    model: root.customLevels.length + 1
    delegate: Item {
        id: cell
        required property int index
        readonly property bool isImport: cell.index === root.customLevels.length
        readonly property var level: cell.isImport ? null : root.customLevels[cell.index]

        objectName: cell.isImport ? "importTile" : "customLevelTile"
        width: root.cellWidth
        height: 110 * AppDisplayLayout.displayGrowth

        CustomLevelTile {
            anchors.centerIn: parent
            isImport: cell.isImport
            levelTitle: cell.level ? cell.level.title : ""
            onTapped: cell.isImport ? root.importTapped() : root.play(cell.level.id)
            onDeleteRequested: root.deleteLevel(cell.level.id)
        }
    }
}
