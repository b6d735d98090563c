import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The camera permission card of the head-game tutorial: the status line with its symbol, the message
// and, by status, a prominent button asking for access or a plain one opening the privacy settings.
Rectangle {
    id: root

    // "notDetermined", "restricted", "denied" or "authorized".
    property string status
    property string statusText
    property color statusColor: AppPalette.primary
    property string message
    // A text key.
    property string actionTitle
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool isBlocked: root.status === "denied" || root.status === "restricted"

    signal requestPermission()
    signal openSettings()

    objectName: "headGamePermissionCard"
    radius: 16
    color: AppPalette.controlBackground
    implicitHeight: column.implicitHeight + 40

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        SymbolLabel {
            objectName: "cameraPermissionStatus"
            symbolName: root.status === "authorized" ? "checkmark.seal.fill" : "camera.viewfinder"
            text: root.statusText
            pointSize: 22
            weight: Font.DemiBold
            color: root.statusColor
            Layout.fillWidth: true
        }
        Label {
            objectName: "cameraPermissionMessage"
            text: root.message
            font.pixelSize: Math.round(22 * root.m)
            color: AppPalette.primary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            objectName: "cameraPermissionButton"
            visible: root.status === "notDetermined" || root.isBlocked
            highlighted: root.status === "notDetermined"
            text: L10n.tr(root.actionTitle) + L10n.refresh
            font.pixelSize: Math.round(17 * root.m)
            onClicked: root.isBlocked ? root.openSettings() : root.requestPermission()
        }
    }
}
