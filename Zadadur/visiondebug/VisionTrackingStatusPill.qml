import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The diagnostics screens' status line: a dot, green while a body is tracked and yellow otherwise, and
// the status text as the model built it, on a dark capsule.
Rectangle {
    id: root

    // Shown as it comes (already looked up, or a failure text from outside).
    property string title
    property bool isTracking: false
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color dotColor: isTracking ? AppPalette.green : AppPalette.yellow

    // From the text's own width, which is known at once, unlike the row's.
    implicitWidth: 20 + 8 + row.spacing + titleLabel.implicitWidth
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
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
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
        }
        Label {
            id: titleLabel
            objectName: "trackingTitle"
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Math.round(12 * root.m)
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            // Down to the dot alone when the header has no room for a letter; kept in the row, so that
            // it comes back as soon as there is.
            opacity: width >= font.pixelSize ? 1 : 0
            Layout.fillWidth: true
        }
    }
}
