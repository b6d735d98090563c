import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// Covers the Ski screen while camera control lacks camera access: the camera symbol, the title, the
// caller's message (shown as it is) and two buttons. "Allow Camera" asks for access only while the
// status is not determined; for any other status the prominent button opens the privacy settings.
Rectangle {
    id: root

    // A camera authorization status name ("notDetermined", "restricted", "denied", "authorized").
    property string statusName
    property string message
    readonly property bool canRequest: statusName === "notDetermined"
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal request()
    signal openSettings()
    signal useAirPods()

    color: Qt.rgba(0, 0, 0, 0.88)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.width, 600)
        spacing: 18

        SymbolIcon {
            name: "camera.fill"
            color: "yellow"
            Layout.preferredWidth: Math.round(42 * root.m)
            Layout.preferredHeight: Math.round(42 * root.m)
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            objectName: "permissionTitle"
            text: L10n.tr("Camera Access Required") + L10n.refresh
            color: "white"
            font.pixelSize: Math.round(26 * root.m)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "permissionMessage"
            text: root.message
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: Math.round(15 * root.m)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignHCenter

            MonitoringButton {
                objectName: "useAirPodsButton"
                kind: "bordered"
                text: L10n.tr("Use AirPods") + L10n.refresh
                onClicked: root.useAirPods()
            }
            MonitoringButton {
                objectName: "permissionActionButton"
                kind: "prominent"
                text: (root.canRequest ? L10n.tr("Allow Camera") : L10n.tr("Open Settings")) + L10n.refresh
                onClicked: {
                    if (root.canRequest)
                        root.request()
                    else
                        root.openSettings()
                }
            }
        }
    }
}
