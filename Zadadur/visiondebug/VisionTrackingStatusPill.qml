import QtQuick
import QtQuick.Controls
import Zadadur

// The diagnostics screens' status line: a dot, green while a body is tracked and yellow otherwise, and
// the status text as the model built it, on a dark capsule. Given less width than the text needs, the
// text shrinks and then wraps, and the capsule grows as high as its lines.
Rectangle {
    id: root

    // Shown as it comes (already looked up, or a failure text from outside).
    property string title
    property bool isTracking: false
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color dotColor: isTracking ? AppPalette.green : AppPalette.yellow
    // Grows with the display size, as the text does.
    readonly property real dotSize: Math.round(8 * m)
    // Around the text: the margins, the dot and the space after it.
    readonly property real chrome: 20 + dotSize + 6
    // The narrowest it may be: no word of the text sticks out at the smallest size, and the text takes
    // at most three lines. Measured a pixel above the smallest size, the one TextFit tells apart from
    // its floor: what fits there fits at the floor too.
    readonly property real floorWidth: {
        const least = chrome + titleLabel.floorWidth
        const smallest = titleLabel.minimumPixelSize
        const probe = Qt.font({family: titleLabel.designFont.family, weight: titleLabel.designFont.weight,
                               pixelSize: smallest + 1})
        for (let width = least; width < implicitWidth; width += 4) {
            if (TextFit.fittedPixelSize(root.title, probe, width - chrome, smallest, 3) > smallest)
                return width
        }
        return implicitWidth
    }

    // From the text at its designed size, which is known at once, unlike the row's.
    implicitWidth: chrome + Math.ceil(titleLabel.widestLine) + 1
    implicitHeight: Math.max(dotSize, titleLabel.implicitHeight) + 10
    radius: titleLabel.lineCount > 1 ? 12 : height / 2
    color: Qt.rgba(0, 0, 0, 0.52)

    // Anchored, not a layout: the pill stands in the header's row, and a layout nested there kept the
    // text's height from an earlier pass (Qt 6.4).
    Rectangle {
        id: dot
        objectName: "trackingDot"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: root.dotSize
        height: root.dotSize
        color: root.dotColor
        radius: root.dotSize / 2
    }
    FittedText {
        id: titleLabel
        objectName: "trackingTitle"
        anchors.left: dot.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        color: "white"
        designFont: Qt.font({pixelSize: Math.round(12 * root.m), weight: Font.DemiBold})
        // A failure from outside can be of any length: past four lines it is cut.
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}
