import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The sidebar's two AirPods lines: the Bluetooth connection, then the monitoring status with a battery
// picture that is dimmed while monitoring with AirPods cannot start. Pictures keep fixed sizes; a line
// too long for the sidebar wraps once.
ColumnLayout {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color secondaryColor: palette.placeholderText

    spacing: 10

    RowLayout {
        spacing: 9
        Layout.fillWidth: true

        Image {
            objectName: "airPodsImage"
            source: ShellCatalogue.imageUrl("AirPodsEarbuds")
            sourceSize: Qt.size(88, 88)
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Accessible.ignored: true
        }
        Label {
            objectName: "airPodsConnectionText"
            text: L10n.tr(SidebarStatusTexts.connectionTextKey(root.viewModel.airPodsBluetoothConnectionState))
                  + L10n.refresh
            font.pixelSize: Math.round(14 * root.m)
            color: root.secondaryColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    RowLayout {
        spacing: 9
        Layout.fillWidth: true

        Image {
            objectName: "batteryImage"
            source: ShellCatalogue.imageUrl("BatteryCharging")
            sourceSize: Qt.size(80, 44)
            fillMode: Image.PreserveAspectFit
            opacity: root.viewModel.isAirPodsStartAvailable ? 1 : 0.35
            Layout.preferredWidth: 40
            Layout.preferredHeight: 22
            Accessible.ignored: true
        }
        Label {
            objectName: "airPodsStatusText"
            text: root.viewModel.airPodsStatusText ? L10n.tr(root.viewModel.airPodsStatusText) + L10n.refresh : ""
            font.pixelSize: Math.round(14 * root.m)
            color: root.secondaryColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
