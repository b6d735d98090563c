import QtQuick
import Zadadur

// A FittedText that also says how narrow it may become: its longest word at the floor, so that a layout
// giving it no less never makes a word stick out.
FittedText {
    id: root

    readonly property real floorWidth: {
        // Lines break at spaces, and between the characters of Chinese and Japanese.
        let widest = 0
        let word = ""
        const measure = () => { widest = Math.max(widest, wordMetrics.advanceWidth(word)); word = "" }
        for (const c of root.text) {
            if (/\s/.test(c)) {
                measure()
            } else if (/[\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]/.test(c)) {
                measure()
                word = c
                measure()
            } else {
                word += c
            }
        }
        measure()
        // A pixel either way for hinting at the smaller size.
        return Math.ceil(widest * root.minimumScale) + 2 + root.leftPadding + root.rightPadding
    }

    FontMetrics {
        id: wordMetrics
        font: root.designFont
    }
}
