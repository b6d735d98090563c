import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The camera-permission prompt laid over a game screen: it dims everything behind it and takes every
// click. The button depends on the status: a request while undecided, the privacy settings when denied
// or restricted, none otherwise. The message is shown as the caller gives it.
Rectangle {
    id: root

    // A camera authorization status name ("notDetermined", "restricted", "denied", "authorized").
    property string statusName
    property string message

    readonly property bool canRequest: statusName === "notDetermined"
    readonly property bool canOpenSettings: statusName === "denied" || statusName === "restricted"

    signal requestPermission()
    signal openSettings()

    color: Qt.rgba(0, 0, 0, 0.9)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - 40, 560)
        spacing: 20

        SymbolIcon {
            name: "camera.fill"
            color: "white"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            objectName: "permissionTitle"
            text: L10n.tr("相机权限") + L10n.refresh
            color: "white"
            font.pixelSize: 24
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "permissionMessage"
            text: root.message
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        MonitoringButton {
            objectName: "permissionActionButton"
            visible: root.canRequest || root.canOpenSettings
            kind: "prominent"
            text: (root.canRequest ? L10n.tr("授权使用相机") : L10n.tr("前往设置")) + L10n.refresh
            Layout.alignment: Qt.AlignHCenter
            onClicked: {
                if (root.canRequest)
                    root.requestPermission()
                else
                    root.openSettings()
            }
        }
    }
}
