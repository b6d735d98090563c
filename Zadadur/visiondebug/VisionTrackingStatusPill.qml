import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
    // Around the text: the margins, the dot and the space after it.
    readonly property real chrome: 20 + 8 + row.spacing
    // The narrowest it may be: no word of the text sticks out at the smallest size, and the text takes
    // about three lines.
    readonly property real floorWidth: chrome + Math.max(titleLabel.floorWidth,
                                                         Math.ceil(titleLabel.widestLine * titleLabel.minimumScale / 3) + 1)

    // From the text at its designed size, which is known at once, unlike the row's.
    implicitWidth: chrome + Math.ceil(titleLabel.widestLine) + 1
    implicitHeight: row.implicitHeight + 10
    radius: titleLabel.lineCount > 1 ? 12 : height / 2
    color: Qt.rgba(0, 0, 0, 0.52)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 6

        Rectangle {
            objectName: "trackingDot"
            color: root.dotColor
            radius: 4
            Layout.minimumWidth: 8
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
        }
        FittedText {
            id: titleLabel
            objectName: "trackingTitle"
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            designFont: Qt.font({pixelSize: Math.round(12 * root.m), weight: Font.DemiBold})
            // A failure from outside can be of any length: past four lines it is cut.
            maximumLineCount: 4
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(widestLine) + 1
        }
    }
}
