import QtQuick

// A text in a place of fixed width that every language must fit: a longer translation first shrinks, down
// to `minimumScale` of its designed size, and then wraps at word boundaries. A word is never broken and
// nothing is elided. With `fitLines` above 1 it shrinks only until it wraps into that many lines (a place
// that holds a few lines, such as a hint of at most two). Give it a width from outside (anchors, a layout's fill, a fixed width): its own
// implicit width follows the shrunk text, so letting the width follow it would be circular. Texts of one
// role side by side (the tiles' titles, the rows' names) share one size: each names the others in
// `fitAlso` and the common width in `fitWidth`, and all take the size that fits the longest.
Text {
    id: root

    // Set, so that it follows the layout's direction: a Latin name in a layout that reads from the right
    // starts at the right as well.
    horizontalAlignment: Text.AlignLeft

    // The designed face and size; font.pixelSize is derived from them.
    property font designFont: Qt.font({ pixelSize: 13 })
    property real minimumScale: 0.7
    property int fitLines: 1
    property var fitAlso: []
    property real fitWidth: width - leftPadding - rightPadding

    readonly property real widestLine: widestOf([root.text])
    readonly property real fittedScale: {
        const available = root.fitWidth
        const widest = root.fitAlso.length > 0 ? widestOf([root.text].concat(root.fitAlso)) : widestLine
        if (widest <= 0 || available <= 0)
            return 1
        if (root.fitLines <= 1)
            return Math.max(root.minimumScale, Math.min(1, available / widest))
        // The largest scale, in steps of 5 %, at which it wraps into `fitLines` lines.
        for (let scale = 1; scale > root.minimumScale; scale -= 0.05) {
            if (linesAt(available / scale) <= root.fitLines)
                return scale
        }
        return root.minimumScale
    }

    function widestOf(texts) {
        designMetrics.font // measured again when the face changes
        let widest = 0
        for (const text of texts) {
            for (const line of String(text).split("\n"))
                widest = Math.max(widest, designMetrics.advanceWidth(line))
        }
        return widest
    }

    // How many lines the longest of the texts takes at its designed size in this width, wrapped at
    // spaces; a run without spaces (Chinese, Japanese) wider than the width breaks where it must, a
    // longer word of another script makes it Infinity.
    function linesAt(width) {
        let most = 0
        for (const text of [root.text].concat(root.fitAlso))
            most = Math.max(most, linesOf(String(text), width))
        return most
    }

    function linesOf(text, width) {
        const space = designMetrics.advanceWidth(" ")
        let count = 0
        for (const paragraph of text.split("\n")) {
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
                    // A word of a spaced script breaks only where it allows it (a hyphen, a soft hyphen):
                    // without one it does not fit this width at all.
                    if (!/[\u00ad\u2010\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef-]/.test(word))
                        return Infinity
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
