import QtQuick

// A text in a place of fixed width that every language must fit: a longer translation first shrinks, down
// to `minimumScale` of its designed size, and then wraps at word boundaries. A word is never broken and
// nothing is elided. Give it a width from outside (anchors, a layout's fill, a fixed width): its own
// implicit width follows the shrunk text, so letting the width follow it would be circular.
Text {
    id: root

    // The designed face and size; font.pixelSize is derived from them.
    property font designFont: Qt.font({ pixelSize: 13 })
    property real minimumScale: 0.7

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
        return Math.max(root.minimumScale, Math.min(1, available / widestLine))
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
