import QtQuick
import Zadadur

// A FittedText that also says how narrow it may become: its longest word at the floor, so that a layout
// giving it no less never makes a word stick out.
FittedText {
    id: root

    readonly property real floorWidth: {
        let widest = 0
        for (const word of root.text.split(/\s+/))
            widest = Math.max(widest, wordMetrics.advanceWidth(word))
        // A pixel either way for hinting at the smaller size.
        return Math.ceil(widest * root.minimumScale) + 2 + root.leftPadding + root.rightPadding
    }

    FontMetrics {
        id: wordMetrics
        font: root.designFont
    }
}
