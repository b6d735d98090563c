import QtQuick
import QtQuick.Controls
import Zadadur

// A picker as wide as its widest entry, measured again whenever its font or language changes (a new
// display size, a new language). Where its place gives it less, the entry it shows shrinks and then
// wraps (FittedText) instead of running under the arrow, and so do the rows of its list.
ComboBox {
    id: combo

    // The rows' texts as shown, in the model's order.
    required property var entryTitles
    // Room the shown entry keeps from the picker's edges (the style's text field pads 12 and 1).
    readonly property real entryPadding: 13
    readonly property real widestEntry: {
        let widest = 0
        for (const title of combo.entryTitles)
            widest = Math.max(widest, TextFit.naturalWidth(title, combo.font))
        return Math.ceil(widest) + 1
    }

    implicitWidth: widestEntry + entryPadding + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, font.pixelSize * 2.2)
    displayText: currentIndex >= 0 && currentIndex < entryTitles.length ? entryTitles[currentIndex] : ""

    contentItem: FittedText {
        objectName: "pickerText"
        leftPadding: combo.mirrored ? 1 : 12
        rightPadding: combo.mirrored ? 12 : 1
        text: combo.displayText
        textFormat: Text.PlainText
        designFont: combo.font
        color: combo.palette.buttonText
        verticalAlignment: Text.AlignVCenter
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        width: ListView.view ? ListView.view.width : combo.width
        text: row.index < combo.entryTitles.length ? combo.entryTitles[row.index] : ""
        font: combo.font
        highlighted: combo.highlightedIndex === row.index
        contentItem: FittedText {
            width: row.availableWidth
            text: row.text
            textFormat: Text.PlainText
            designFont: row.font
            color: row.highlighted ? row.palette.highlightedText : row.palette.text
            verticalAlignment: Text.AlignVCenter
        }
    }
}
