import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// "刷新摄像头列表" in the link style: lists the cameras again, only while the camera is the selected source (with
// the earbuds a click does nothing).
AbstractButton {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool cameraSelected: MonitoringViewRules.monitoringSource(viewModel.selectedMonitoringSource).name === "camera"

    text: L10n.tr("刷新摄像头列表") + L10n.refresh
    font.pixelSize: Math.round(14 * m)
    Accessible.role: Accessible.Link
    Accessible.name: text
    onClicked: {
        if (root.cameraSelected)
            root.viewModel.refreshAvailableCameras()
    }

    contentItem: RowLayout {
        spacing: 6

        SymbolIcon {
            name: "arrow.clockwise"
            color: AppPalette.accent
            Layout.preferredWidth: root.font.pixelSize
            Layout.preferredHeight: root.font.pixelSize
            Accessible.ignored: true
        }
        // A longer title shrinks and then wraps within the card.
        FittedText {
            text: root.text
            designFont: Qt.font({ pixelSize: root.font.pixelSize, underline: root.hovered })
            color: AppPalette.accent
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(widestLine) + 1
        }
    }
    background: Item {}
}
