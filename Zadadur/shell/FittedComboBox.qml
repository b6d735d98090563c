import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Zadadur

// A picker as wide as its widest entry, measured again whenever its font or language changes (a new
// display size, a new language). Where its place gives it less, the entry it shows shrinks and then
// wraps (FittedText) instead of running under the arrow, and so do the rows of its list.
ComboBox {
    id: combo

    // The rows' texts as shown, in the model's order.
    required property var entryTitles
    // The arrows grow with the picker's font, as the text does, and keep a gap to it.
    readonly property real arrowWidth: Math.round(combo.font.pixelSize * 0.5)
    readonly property real arrowGap: Math.round(combo.font.pixelSize * 0.5)
    // Room the shown entry keeps from the picker's edge and from the arrows.
    readonly property real entryPadding: 12 + arrowGap
    // The rows of the list, drawn at one size: where the list is narrower than the widest entry, the rows
    // shrink alike rather than that one alone.
    readonly property FitGroup rowTitles: FitGroup {
        texts: combo.entryTitles
    }
    readonly property real widestEntry: {
        let widest = 0
        for (const title of combo.entryTitles)
            widest = Math.max(widest, TextFit.naturalWidth(title, combo.font))
        return Math.ceil(widest) + 1
    }

    implicitWidth: widestEntry + entryPadding + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, font.pixelSize * 2.2)
    displayText: currentIndex >= 0 && currentIndex < entryTitles.length ? entryTitles[currentIndex] : ""

    // Up and down arrows, drawn at the size the font asks for (the style's picture does not scale).
    indicator: Shape {
        x: combo.mirrored ? combo.padding : combo.width - width - combo.padding
        y: combo.topPadding + (combo.availableHeight - height) / 2
        width: combo.arrowWidth
        height: Math.round(combo.arrowWidth * 1.6)
        opacity: combo.enabled ? 1 : 0.3
        // Smooth edges on the slopes.
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeWidth: -1
            fillColor: combo.palette.dark
            startX: 0; startY: combo.indicator.height * 0.4
            PathLine { x: combo.indicator.width / 2; y: 0 }
            PathLine { x: combo.indicator.width; y: combo.indicator.height * 0.4 }
            PathLine { x: 0; y: combo.indicator.height * 0.4 }
            PathMove { x: 0; y: combo.indicator.height * 0.6 }
            PathLine { x: combo.indicator.width; y: combo.indicator.height * 0.6 }
            PathLine { x: combo.indicator.width / 2; y: combo.indicator.height }
            PathLine { x: 0; y: combo.indicator.height * 0.6 }
        }
    }

    contentItem: FittedText {
        objectName: "pickerText"
        leftPadding: combo.mirrored ? combo.arrowGap : 12
        rightPadding: combo.mirrored ? 12 : combo.arrowGap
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
            fitGroup: combo.rowTitles
            color: row.highlighted ? row.palette.highlightedText : row.palette.text
            verticalAlignment: Text.AlignVCenter
        }
    }
}
