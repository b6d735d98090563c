import QtQuick
import QtQuick.Controls
import Zadadur

// The tag chips of a card: one row when they fit the width, otherwise one chip per line (never wrapped
// or truncated). `tags` are untranslated keys.
Item {
    id: root

    property var tags: []
    property string style: "standard"

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property var metrics: ShellLayout.cardMetrics(style)
    readonly property real rowWidth: {
        let total = 0
        for (let i = 0; i < repeater.count; ++i) {
            const chip = repeater.itemAt(i)
            if (chip)
                total += chip.implicitWidth
        }
        return total + Math.max(0, repeater.count - 1) * grid.spacing
    }
    readonly property bool fitsOnOneLine: rowWidth <= width

    implicitWidth: rowWidth
    implicitHeight: grid.implicitHeight + 4

    Grid {
        id: grid
        objectName: "tagGrid"
        anchors.left: parent.left
        y: 4
        // Apart at every display size: at the style's 8 px the chips of a large size read as one.
        spacing: Math.round(8 * root.m)
        columns: root.fitsOnOneLine ? Math.max(1, repeater.count) : 1
        verticalItemAlignment: Grid.AlignVCenter

        Repeater {
            id: repeater
            model: root.tags

            Rectangle {
                objectName: "tagChip"
                readonly property string text: chipLabel.text
                implicitWidth: chipLabel.implicitWidth + 2 * root.metrics.chipHorizontalPadding
                implicitHeight: chipLabel.implicitHeight + 2 * root.metrics.chipVerticalPadding
                width: implicitWidth
                height: implicitHeight
                radius: height / 2
                color: Qt.rgba(root.palette.highlight.r, root.palette.highlight.g, root.palette.highlight.b, 0.15)

                Label {
                    id: chipLabel
                    anchors.centerIn: parent
                    text: L10n.tr(modelData) + L10n.refresh
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(16 * root.m)
                    font.weight: Font.Medium
                    color: root.palette.highlight
                }
            }
        }
    }
}
