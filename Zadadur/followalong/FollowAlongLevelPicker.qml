import QtQuick
import QtQuick.Controls
import Zadadur

// The root screen of a follow-along game: the level grid (built-in levels, the user's custom levels and
// the import tile), the game of the chosen level, or the import of a chosen video, each in place of the
// others. The grid reads the catalogue and the custom levels again each time it comes on screen.
Item {
    id: root

    required property FollowAlongLevelPickerModel viewModel
    // The screen title key of the training catalogue.
    property string titleKey
    // The game screen, made with the model of the chosen level in `gameModel`.
    property Component gameScreen
    readonly property string navigationTitle: root.titleKey
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool bigNumbers: root.viewModel.game === "dance"
    // The tiles are 110 points square at "Large · 1×" and grow with the display size, as their texts do.
    readonly property real growth: AppDisplayLayout.displayGrowth
    readonly property real tileSide: 110 * growth

    // Held while their screens show: the picker lets go of them only after the loader changed content.
    property QtObject heldGameModel
    property QtObject heldImport

    signal dismissRequested()

    objectName: "levelPicker"

    // The built-in levels' titles (lookup keys; a number looks up as itself), in the language of the moment.
    readonly property var levelTitles: (L10n.refresh, root.viewModel.levels.map(level => L10n.tr(level.label)))

    // Screens are created for each opening and pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: destroy()

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    function updateContent() {
        if (root.viewModel.importController) {
            root.heldImport = root.viewModel.importController
            content.sourceComponent = importComponent
        } else if (root.viewModel.gameModel) {
            root.heldGameModel = root.viewModel.gameModel
            content.sourceComponent = gameComponent
        } else {
            content.sourceComponent = gridComponent
        }
    }

    Component.onCompleted: root.updateContent()
    Connections {
        target: root.viewModel
        function onContentChanged() { root.updateContent() }
    }

    Loader {
        id: content
        anchors.fill: parent
    }

    Component {
        id: gameComponent
        Loader {
            sourceComponent: root.gameScreen
        }
    }

    Component {
        id: importComponent
        VideoImportAnalysisView {
            controller: root.heldImport
        }
    }

    Component {
        id: gridComponent
        Flickable {
            id: flick
            objectName: "levelGrid"
            contentWidth: width
            contentHeight: column.implicitHeight + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ShownScrollBar {}

            Component.onCompleted: root.viewModel.loadLevels()

            // The tiles' fill stands out against the window's background.
            Rectangle {
                parent: flick
                anchors.fill: parent
                z: -1
                color: AppPalette.windowBackground
            }

            Column {
                id: column
                width: flick.width
                spacing: 20
                topPadding: 20

                Button {
                    objectName: "backButton"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    visible: root.StackView.view !== null
                    text: L10n.tr("返回") + L10n.refresh
                    onClicked: root.dismiss()
                }
                // The detail area is narrow at the largest display size: a longer title shrinks, then wraps.
                FittedText {
                    objectName: "pickerTitle"
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    text: L10n.tr("关卡选择") + L10n.refresh
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    color: AppPalette.primary
                    designFont: Qt.font({ pixelSize: Math.round(28 * root.m), bold: true })
                }
                Label {
                    objectName: "catalogueError"
                    visible: text.length > 0
                    width: parent.width
                    padding: 16
                    text: root.viewModel.errorMessage
                    textFormat: Text.PlainText
                    color: AppPalette.red
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Grid {
                    id: grid
                    objectName: "levelTiles"
                    readonly property real gap: 16 * root.growth
                    readonly property real available: Math.max(root.tileSide, column.width - 40)
                    readonly property real cellWidth: (available - (columns - 1) * gap) / columns
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: Math.max(1, Math.floor((available + gap) / (root.tileSide + gap)))
                    rowSpacing: gap
                    columnSpacing: gap

                    Repeater {
                        model: root.viewModel.levels
                        delegate: Item {
                            id: cell
                            required property int index
                            required property var modelData
                            objectName: "builtInLevelTile"
                            width: grid.cellWidth
                            height: root.tileSide

                            Rectangle {
                                anchors.centerIn: parent
                                width: root.tileSide
                                height: root.tileSide
                                radius: 18 * root.growth
                                color: AppPalette.controlBackground
                            }
                            // Translations run longer than the Chinese titles: the titles share one size,
                            // that at which the longest takes two lines, down to the floor; then they wrap
                            // further.
                            FittedText {
                                objectName: "builtInLevelLabel"
                                anchors.centerIn: parent
                                width: root.tileSide
                                height: root.tileSide
                                padding: 6 * root.growth
                                text: root.levelTitles[cell.index] ?? ""
                                textFormat: Text.PlainText
                                color: AppPalette.primary
                                designFont: Qt.font({pixelSize: Math.round((root.bigNumbers ? 44 : 22) * root.growth), bold: true})
                                fitLines: 2
                                // The tile keeps its size: a title that cannot take two lines at 70 %
                                // (a single long word, such as "Agachamentos") shrinks on to half.
                                minimumScale: 0.5
                                fitGroup: FitGroup { texts: root.levelTitles }
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            MouseArea {
                                anchors.centerIn: parent
                                width: root.tileSide
                                height: root.tileSide
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.viewModel.playBuiltIn(cell.index)
                            }
                        }
                    }
                    CustomLevelGridSection {
                        game: root.viewModel.game
                        customLevels: root.viewModel.customLevels
                        cellWidth: grid.cellWidth
                        onPlay: levelId => root.viewModel.playCustom(levelId)
                        onDeleteLevel: levelId => root.viewModel.deleteCustom(levelId)
                        onImportTapped: root.viewModel.chooseAndImport()
                    }
                }
            }
        }
    }
}
