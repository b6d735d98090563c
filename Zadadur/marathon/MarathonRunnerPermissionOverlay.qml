import QtQuick
import QtQuick.Controls
import Zadadur

// Camera play without camera access: a card with the camera symbol, the title, the model's message and
// two buttons. The first asks for access while the status is not determined and opens the settings for
// any other status; the second switches to earbuds control.
MarathonRunnerOverlayCard {
    id: root

    // A camera authorization status name: "notDetermined", "restricted", "denied" or "authorized".
    property string status
    property string message
    readonly property bool canRequest: root.status === "notDetermined"
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal requestPermission()
    signal openSettings()
    signal useAirPods()

    objectName: "marathonPermissionOverlay"

    Column {
        spacing: 14

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(34 * root.m)
            height: width
            name: "camera.fill"
            color: "white"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.tr("相机权限") + L10n.refresh
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Math.round(24 * root.m)
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "permissionMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            // Its room grows with the display size, as its text does.
            width: Math.min(implicitWidth, Math.round(320 * root.m))
            text: root.message
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.78)
            font.pixelSize: Math.round(22 * root.m)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        MarathonRunnerCardButton {
            objectName: "permissionPrimaryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: (root.canRequest ? L10n.tr("授权使用相机") : L10n.tr("前往设置")) + L10n.refresh
            symbol: "camera.badge.checkmark"
            foreground: "black"
            fill: "white"
            onClicked: root.canRequest ? root.requestPermission() : root.openSettings()
        }
        MarathonRunnerCardButton {
            objectName: "permissionAirPodsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.tr("使用 AirPods") + L10n.refresh
            symbol: "airpodspro"
            cornerRadius: 8
            onClicked: root.useAirPods()
        }
    }
}
