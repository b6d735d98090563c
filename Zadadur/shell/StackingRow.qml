import QtQuick

// A title beside its control where both fit at their own widths, else the control under the title:
// a settings row never runs past its card. Its children are the row's parts, in reading order, each no
// wider than the row (bind a child's width to Math.min(implicitWidth, row.width)); `stacked` says
// whether they stand under each other.
Flow {
    id: root

    property real columnSpacing: 12
    property real rowSpacing: 8

    readonly property real besideWidth: {
        let total = 0
        let shown = 0
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!child.visible || child.implicitWidth <= 0)
                continue
            total += child.implicitWidth
            shown += 1
        }
        return total + Math.max(0, shown - 1) * root.columnSpacing
    }
    readonly property bool stacked: besideWidth > root.width + 0.5

    spacing: stacked ? rowSpacing : columnSpacing
}
