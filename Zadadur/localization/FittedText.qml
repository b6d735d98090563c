import QtQuick
import Zadadur

// A text in a place whose width the layout fixes and every language must fit.
//
// It is drawn at `designFont` (given in pixels or in points) when it fits. A longer translation shrinks,
// in whole pixels, down to `minimumScale` of that size, until each of its lines wraps into `fitLines`
// lines (one unless set); one still too long at that size wraps at word boundaries into more lines.
// A word is never broken and nothing is elided: don't set `elide` or `maximumLineCount` on it (only a
// text from outside the program, which can be of any length, may be cut after its lines). The
// lines are measured as this Text lays them out (TextFit), so what fits when measured fits when drawn,
// in every script.
//
// Give it its width from outside (anchors, a layout's fill, a fixed width): its implicit width follows
// the shrunk text, so letting the width follow it would be circular. For a layout that wants it no
// wider than its text, `widestLine` is its width at the designed size and `floorWidth` the narrowest
// width at which no word sticks out at the smallest size.
//
// Texts of one role among siblings (the rows of a list, the labels of a row of buttons, the states of
// one label) name one FitGroup as `fitGroup`: each is then drawn at the size that fits them all, those
// the group lists in its `texts` without showing them included (see FitGroup).
//
// Its alignment is set, so that it follows the layout's direction: a Latin name in a layout that reads
// from the right starts at the right as well.
Text {
    id: root

    horizontalAlignment: Text.AlignLeft

    property font designFont: Qt.font({ pixelSize: 13 })
    property real minimumScale: 0.7
    property int fitLines: 1
    // Set once, where the text is made.
    property FitGroup fitGroup: null
    // The width its lines are measured in.
    readonly property real fitWidth: (fitGroup && fitGroup.room > 0 ? fitGroup.room : width) - leftPadding - rightPadding

    readonly property int designPixelSize: TextFit.pixelSize(designFont)
    readonly property int minimumPixelSize: Math.max(1, Math.floor(designPixelSize * minimumScale + 1e-6))
    readonly property real widestLine: TextFit.naturalWidth(root.text, designFont)
    readonly property real floorWidth: Math.ceil(TextFit.longestWordWidth(root.text, minimumFont))
                                       + 1 + leftPadding + rightPadding
    // The size its own text needs, and the group's unshown texts, in its width.
    readonly property int ownPixelSize: {
        let size = TextFit.fittedPixelSize(root.text, designFont, fitWidth, minimumPixelSize, fitLines)
        for (const other of (fitGroup ? fitGroup.texts : []))
            size = Math.min(size, TextFit.fittedPixelSize(String(other), designFont, fitWidth, minimumPixelSize, fitLines))
        return size
    }
    readonly property int fittedPixelSize: fitGroup
                                           ? Math.min(ownPixelSize, Math.floor(designPixelSize * fitGroup.scale + 1e-6))
                                           : ownPixelSize
    readonly property real fittedScale: fittedPixelSize / designPixelSize

    readonly property font minimumFont: Qt.font({ family: designFont.family, weight: designFont.weight,
                                                  italic: designFont.italic, letterSpacing: designFont.letterSpacing,
                                                  pixelSize: minimumPixelSize })

    font.family: designFont.family
    font.weight: designFont.weight
    font.italic: designFont.italic
    font.underline: designFont.underline
    font.letterSpacing: designFont.letterSpacing
    font.pixelSize: fittedPixelSize
    wrapMode: Text.WordWrap

    Component.onCompleted: if (fitGroup) fitGroup.join(root)
    Component.onDestruction: if (fitGroup) fitGroup.leave(root)
}
