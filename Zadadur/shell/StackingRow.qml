import QtQuick
import QtQuick.Layouts

// A title beside its control where both fit at their own widths, else the control under the title:
// a settings row never runs past its card. Its children are the row's parts, in reading order; a
// title that stands alone wraps in the width it has.
GridLayout {
    id: root

    readonly property real besideWidth: {
        let total = 0
        let shown = 0
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!child.visible)
                continue
            total += child.implicitWidth
            shown += 1
        }
        return total + Math.max(0, shown - 1) * root.columnSpacing
    }
    readonly property bool stacked: besideWidth > root.width + 0.5

    columns: stacked ? 1 : Math.max(1, children.length)
    columnSpacing: 12
    rowSpacing: 8
}
