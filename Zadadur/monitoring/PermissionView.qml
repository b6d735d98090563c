import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The full-page request for camera access, reusable and model-free: the camera symbol, the title, the
// caller's message and, by the status, a prominent button that asks for access (requestPermission), a
// bordered one that opens the privacy settings (openSettings) or none (the kind comes from
// MonitoringViewRules.cameraPermissionTexts). 20 points apart, padded by 40, centred.
Item {
    id: root

    // A camera authorization status name ("notDetermined" … "authorized"); any other shows no button.
    property string statusName
    // Lookup keys.
    property string message
    property string actionTitle
    readonly property string buttonKind: MonitoringViewRules.cameraPermissionTexts(statusName).buttonKind
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal requestPermission()
    signal openSettings()

    implicitWidth: column.implicitWidth + 80
    implicitHeight: column.implicitHeight + 80

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, parent.width - 80)
        spacing: 20

        SymbolIcon {
            name: "camera.fill"
            color: AppPalette.secondary
            Layout.preferredWidth: Math.round(64 * root.m)
            Layout.preferredHeight: Math.round(64 * root.m)
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            objectName: "permissionTitle"
            text: L10n.tr("需要相机权限") + L10n.refresh
            font.pixelSize: Math.round(24 * root.m)
            font.weight: Font.DemiBold
            color: AppPalette.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "permissionMessage"
            text: L10n.tr(root.message) + L10n.refresh
            font.pixelSize: Math.round(17 * root.m)
            color: AppPalette.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        MonitoringButton {
            objectName: "permissionButton"
            visible: root.buttonKind !== "none"
            kind: root.buttonKind
            text: L10n.tr(root.actionTitle) + L10n.refresh
            pointSize: 15
            Layout.alignment: Qt.AlignHCenter
            onClicked: {
                if (root.buttonKind === "prominent")
                    root.requestPermission()
                else
                    root.openSettings()
            }
        }
    }
}
