import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A text button of the diagnostics screens in the platform's style. Given less width than its title
// needs, the title shrinks to the floor and then wraps at word boundaries, so that a longer language
// neither elides it nor pushes it off the screen. Its implicit width is the title's at full size; in a
// layout it gives way down to the whole title at the floor, on one line.
Button {
    id: control

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    property int designPixelSize: Math.round(13 * m)
    // A pixel either way for hinting at the smaller size.
    readonly property real floorWidth: Math.ceil(label.widestLine * label.minimumScale) + 2 + leftPadding + rightPadding

    font.pixelSize: designPixelSize
    implicitWidth: Math.ceil(label.widestLine) + 1 + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             label.implicitHeight + topPadding + bottomPadding)
    Layout.fillWidth: true
    Layout.minimumWidth: floorWidth
    Layout.preferredWidth: implicitWidth
    Layout.maximumWidth: implicitWidth

    contentItem: FittedText {
        id: label
        objectName: "buttonTitle"
        text: control.text
        designFont: Qt.font({family: control.font.family, pixelSize: control.designPixelSize,
                             weight: control.font.weight})
        color: control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
