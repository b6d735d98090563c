import QtQuick

// A text in a place of fixed width that every language must fit: a longer translation first shrinks, down
// to `minimumScale` of its designed size, and then wraps at word boundaries. A word is never broken and
// nothing is elided. With `fitLines` above 1 it shrinks only until it wraps into that many lines (a place
// that holds a few lines, such as a hint of at most two). Give it a width from outside (anchors, a layout's fill, a fixed width): its own
// implicit width follows the shrunk text, so letting the width follow it would be circular.
Text {
    id: root

    // Set, so that it follows the layout's direction: a Latin name in a layout that reads from the right
    // starts at the right as well.
    horizontalAlignment: Text.AlignLeft

    // The designed face and size; font.pixelSize is derived from them.
    property font designFont: Qt.font({ pixelSize: 13 })
    property real minimumScale: 0.7
    property int fitLines: 1

    readonly property real widestLine: {
        designMetrics.font // measured again when the face changes
        let widest = 0
        for (const line of root.text.split("\n"))
            widest = Math.max(widest, designMetrics.advanceWidth(line))
        return widest
    }
    readonly property real fittedScale: {
        const available = root.width - root.leftPadding - root.rightPadding
        if (widestLine <= 0 || available <= 0)
            return 1
        if (root.fitLines <= 1)
            return Math.max(root.minimumScale, Math.min(1, available / widestLine))
        // The largest scale, in steps of 5 %, at which it wraps into `fitLines` lines.
        for (let scale = 1; scale > root.minimumScale; scale -= 0.05) {
            if (linesAt(available / scale) <= root.fitLines)
                return scale
        }
        return root.minimumScale
    }

    // How many lines the text takes at its designed size in this width, wrapped at spaces; a run without
    // spaces (Chinese, Japanese) wider than the width breaks where it must.
    function linesAt(width) {
        const space = designMetrics.advanceWidth(" ")
        let count = 0
        for (const paragraph of root.text.split("\n")) {
            let line = 0
            count += 1
            for (const word of paragraph.split(" ")) {
                const advance = designMetrics.advanceWidth(word)
                if (line > 0 && line + space + advance > width) {
                    count += 1
                    line = advance
                } else {
                    line += (line > 0 ? space : 0) + advance
                }
                if (advance > width) {
                    count += Math.ceil(advance / width) - 1
                    line = advance % width
                }
            }
        }
        return count
    }

    font.family: designFont.family
    font.weight: designFont.weight
    font.italic: designFont.italic
    font.letterSpacing: designFont.letterSpacing
    font.pixelSize: Math.max(1, Math.floor(designFont.pixelSize * fittedScale))
    wrapMode: Text.WordWrap

    FontMetrics {
        id: designMetrics
        font: root.designFont
    }
}
