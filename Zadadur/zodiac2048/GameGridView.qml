import QtQuick
import Qt5Compat.GraphicalEffects
import Zadadur

// The board: gridSize rows of gridSize tiles on wood, spacing points apart and from the edge, outlined in
// pine and lifted by a soft shadow. It measures gridSize x tileSize + (gridSize + 1) x spacing a side.
Item {
    id: root

    // Rows of tile values, tiles[row][column]; at least gridSize by gridSize.
    property var tiles: []
    property int gridSize: 4
    property real tileSize: 1
    property real spacing: 8
    property real cornerRadius: 6
    readonly property real side: root.gridSize * root.tileSize + (root.gridSize + 1) * root.spacing

    implicitWidth: root.side
    implicitHeight: root.side

    DropShadow {
        objectName: "boardShadow"
        anchors.fill: board
        source: board
        color: Qt.rgba(0, 0, 0, 0.2)
        radius: 5
        samples: 11
        horizontalOffset: 0
        verticalOffset: 4
    }
    Rectangle {
        id: board
        objectName: "gameBoard"
        // The board is the game's world: its left is where the head turns left, whichever way the
        // language reads. (Set here, not on the view, whose own anchors follow its screen.)
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        width: root.side
        height: root.side
        radius: root.cornerRadius
        color: DuvidizPalette.wood

        Column {
            x: root.spacing
            y: root.spacing
            spacing: root.spacing

            Repeater {
                model: Math.max(root.gridSize, 0)

                Row {
                    id: boardRow
                    required property int index
                    spacing: root.spacing

                    Repeater {
                        model: Math.max(root.gridSize, 0)

                        TileView {
                            required property int index
                            objectName: "tile_" + boardRow.index + "_" + index
                            width: root.tileSize
                            height: root.tileSize
                            value: root.tiles[boardRow.index] ? Number(root.tiles[boardRow.index][index] ?? 0) : 0
                        }
                    }
                }
            }
        }
    }
    // The outline is centred on the edge: half of it lies outside the board.
    Rectangle {
        x: -2
        y: -2
        width: root.side + 4
        height: root.side + 4
        radius: root.cornerRadius + 2
        color: "transparent"
        border.color: DuvidizPalette.pine
        border.width: 4
    }
}
