import QtQuick
import QtQuick.Controls
import Zadadur

// The sidebar's two AirPods lines: the Bluetooth connection, then the monitoring status with a battery
// picture that is dimmed while monitoring with AirPods cannot start. Pictures keep fixed sizes; the two
// lines keep one size, and a line too long for the sidebar takes a second line, then both shrink. Positioned by anchors rather than
// layouts: a layout keeps the one-line height of a text that wraps while the layout arranges it.
// Give it its width from outside.
Column {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color secondaryColor: palette.placeholderText

    spacing: 10

    FitGroup {
        id: lineTexts
    }

    // A fixed-size picture at the leading edge and a line of text beside it, centred on each other.
    component StatusLine: Item {
        id: line

        property alias image: picture
        property alias label: text

        width: root.width
        height: Math.max(picture.height, text.height)

        Image {
            id: picture
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        FittedText {
            id: text
            anchors.left: picture.right
            anchors.leftMargin: 9
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            designFont: Qt.font({ pixelSize: Math.round(14 * root.m) })
            fitGroup: lineTexts
            fitLines: 2
            color: root.secondaryColor
        }
    }

    StatusLine {
        image.objectName: "airPodsImage"
        image.source: ShellCatalogue.imageUrl("AirPodsEarbuds")
        image.sourceSize: Qt.size(88, 88)
        image.width: 44
        image.height: 44
        label.objectName: "airPodsConnectionText"
        label.text: L10n.tr(SidebarStatusTexts.connectionTextKey(root.viewModel.airPodsBluetoothConnectionState))
                    + L10n.refresh
    }

    StatusLine {
        image.objectName: "batteryImage"
        image.source: ShellCatalogue.imageUrl("BatteryCharging")
        image.sourceSize: Qt.size(80, 44)
        image.width: 40
        image.height: 22
        image.opacity: root.viewModel.isAirPodsStartAvailable ? 1 : 0.35
        label.objectName: "airPodsStatusText"
        label.text: root.viewModel.airPodsStatusText ? L10n.tr(root.viewModel.airPodsStatusText) + L10n.refresh : ""
    }
}
