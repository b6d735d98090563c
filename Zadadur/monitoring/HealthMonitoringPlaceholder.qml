import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The health-monitoring section until its screens exist: the live posture and its hint, why sessions are
// not being stored (if so), and starting or stopping monitoring, all from the monitoring screen model.
Item {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool monitoring: viewModel.isMonitoring

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, Math.round(560 * root.m))
        spacing: Math.round(16 * root.m)

        Label {
            text: L10n.tr("颈椎健康监测") + L10n.refresh
            font.pixelSize: Math.round(28 * root.m)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        PosturePicture {
            objectName: "monitoringPicture"
            side: Math.round(160 * root.m)
            assetName: root.viewModel.displayedPostureAssetName || "GiraffeStrightCenter"
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "monitoringPosture"
            text: root.monitoring ? SidebarStatusTexts.postureDescription(root.viewModel.currentPostureState) + L10n.refresh : ""
            visible: root.monitoring
            font.pixelSize: Math.round(22 * root.m)
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "monitoringHint"
            text: root.viewModel.postureHint
            textFormat: Text.PlainText
            visible: text.length > 0
            font.pixelSize: Math.round(15 * root.m)
            color: root.palette.placeholderText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "monitoringStorageIssue"
            text: root.viewModel.sessionStorageIssueText
            textFormat: Text.PlainText
            visible: text.length > 0
            font.pixelSize: Math.round(15 * root.m)
            color: "#d9534f"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Button {
            objectName: "monitoringToggle"
            text: (root.monitoring ? L10n.tr("停止监测") : L10n.tr("开始监测")) + L10n.refresh
            font.pixelSize: Math.round(17 * root.m)
            highlighted: !root.monitoring
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.viewModel.toggleMonitoring()
        }
    }
}
