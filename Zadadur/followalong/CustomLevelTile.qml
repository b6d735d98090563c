import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Zadadur

// One tile of a follow-along level picker's custom levels: a level the user imported (its title, shown
// as typed, and the "Custom" badge; deleted from its context menu), or the import tile, outlined with a
// dashed rounded rectangle. 110 x 110 points at "Large · 1×", grown with the display size as its texts
// are, centred in its cell.
Item {
    id: root

    // True for the import tile.
    property bool isImport: false
    property string levelTitle
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property real growth: AppDisplayLayout.displayGrowth
    readonly property real side: 110 * growth

    signal tapped()
    signal deleteRequested()

    implicitWidth: side
    implicitHeight: side

    Rectangle {
        anchors.centerIn: parent
        width: root.side
        height: root.side
        radius: 18 * root.growth
        color: AppPalette.controlBackground
        visible: !root.isImport
    }

    // Drawn at 110 and scaled, as the outline's dashes grow with the tile.
    Shape {
        anchors.centerIn: parent
        width: 110
        height: 110
        scale: root.growth
        visible: root.isImport
        ShapePath {
            strokeColor: AppPalette.withOpacity(AppPalette.secondary, 0.4)
            strokeWidth: 1.5
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            // 6 drawn and 4 apart, in units of the line width.
            dashPattern: [6 / 1.5, 4 / 1.5]
            dashOffset: 0
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            startX: 18; startY: 0.75
            PathLine { x: 110 - 18; y: 0.75 }
            PathArc { x: 110 - 0.75; y: 18; radiusX: 17.25; radiusY: 17.25 }
            PathLine { x: 110 - 0.75; y: 110 - 18 }
            PathArc { x: 110 - 18; y: 110 - 0.75; radiusX: 17.25; radiusY: 17.25 }
            PathLine { x: 18; y: 110 - 0.75 }
            PathArc { x: 0.75; y: 110 - 18; radiusX: 17.25; radiusY: 17.25 }
            PathLine { x: 0.75; y: 18 }
            PathArc { x: 18; y: 0.75; radiusX: 17.25; radiusY: 17.25 }
        }
    }

    Column {
        anchors.centerIn: parent
        width: root.side
        spacing: (root.isImport ? 6 : 4) * root.growth

        SymbolIcon {
            visible: root.isImport
            name: "plus.rectangle.on.rectangle"
            color: AppPalette.primary
            width: 32 * root.growth
            height: 32 * root.growth
            anchors.horizontalCenter: parent.horizontalCenter
        }
        // A longer translation shrinks, then wraps, inside the tile's frame.
        FittedText {
            objectName: "importTileText"
            visible: root.isImport
            width: parent.width
            leftPadding: 6 * root.growth
            rightPadding: 6 * root.growth
            text: L10n.tr("导入视频") + L10n.refresh
            textFormat: Text.PlainText
            designFont: Qt.font({ pixelSize: Math.round(14 * root.growth), weight: Font.Medium })
            color: AppPalette.primary
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "customLevelTitle"
            visible: !root.isImport && root.levelTitle.length > 0
            width: parent.width
            leftPadding: 6 * root.growth
            rightPadding: 6 * root.growth
            text: root.levelTitle
            textFormat: Text.PlainText
            font.pixelSize: Math.round(14 * root.growth)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Label {
            visible: !root.isImport
            text: L10n.tr("Custom") + L10n.refresh
            color: "white"
            font.pixelSize: Math.round(10 * root.growth)
            font.bold: true
            leftPadding: 6 * root.growth
            rightPadding: 6 * root.growth
            topPadding: 2 * root.growth
            bottomPadding: 2 * root.growth
            anchors.horizontalCenter: parent.horizontalCenter
            background: Rectangle {
                radius: height / 2
                color: AppPalette.orange
            }
        }
    }

    // The rounded tile is the hit shape.
    MouseArea {
        objectName: "tileArea"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        acceptedButtons: root.isImport ? Qt.LeftButton : Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                root.tapped()
        }
    }

    Menu {
        id: menu
        objectName: "tileMenu"
        // As wide as its entry in every language, never narrower than the style's menu.
        width: Math.max(implicitWidth, Math.ceil(deleteItem.implicitWidth) + leftPadding + rightPadding)
        MenuItem {
            id: deleteItem
            objectName: "deleteLevelItem"
            text: L10n.tr("删除关卡") + L10n.refresh
            onTriggered: root.deleteRequested()
            // A destructive item: red, with the trash symbol.
            contentItem: Row {
                spacing: 8
                // On the reading side: a Row mirrors its order, not its padding.
                leftPadding: L10n.mirrored ? 0 : 4
                rightPadding: L10n.mirrored ? 4 : 0
                SymbolIcon {
                    name: "trash"
                    color: AppPalette.red
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: deleteItem.text
                    color: AppPalette.red
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
