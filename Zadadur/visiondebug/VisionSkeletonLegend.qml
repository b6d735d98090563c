import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The diagnostics screens' footer: the colour legend of the page's skeleton and a note on what the
// page and the table show, on a translucent bar. The note stands beside the legend while it fits there
// on two lines at most, shrunk as far as the floor; else it takes a line of its own below.
Rectangle {
    id: root

    // Lookup keys.
    property string note
    property string midlineTitle: "中轴/头部"
    property color fill: AppPalette.withOpacity(AppPalette.windowBackground, 0.82)
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    // The legend's entries do not give way: the screen keeps at least this width.
    readonly property real leastWidth: entries.implicitWidth + 32
    readonly property bool noteBeside:
        2 * (width - 32 - entries.implicitWidth - 14) >= note.widestLine * note.minimumScale

    implicitHeight: grid.implicitHeight + 20
    color: fill

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        columns: root.noteBeside ? 2 : 1
        columnSpacing: 14
        rowSpacing: 6

        RowLayout {
            id: entries
            spacing: 14

            Repeater {
                model: [
                    {key: root.midlineTitle, color: VisionSkeletonPalette.midline},
                    {key: "身体左侧", color: VisionSkeletonPalette.left},
                    {key: "身体右侧", color: VisionSkeletonPalette.right},
                ]

                RowLayout {
                    id: entry

                    required property var modelData

                    spacing: 5

                    SymbolIcon {
                        name: "circle.fill"
                        color: entry.modelData.color
                        Layout.preferredWidth: Math.round(10 * root.m)
                        Layout.preferredHeight: Math.round(10 * root.m)
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "legendTitle"
                        text: L10n.tr(entry.modelData.key) + L10n.refresh
                        font.pixelSize: Math.round(12 * root.m)
                    }
                }
            }
            // Kept in place below the legend too, so that the legend's width does not depend on where
            // the note goes.
            Rectangle {
                opacity: root.noteBeside ? 1 : 0
                color: AppPalette.separator
                Layout.preferredWidth: 1
                Layout.preferredHeight: 18
            }
        }
        FittedText {
            id: note
            objectName: "legendNote"
            text: L10n.tr(root.note) + L10n.refresh
            color: AppPalette.secondary
            designFont: Qt.font({pixelSize: Math.round(12 * root.m)})
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
