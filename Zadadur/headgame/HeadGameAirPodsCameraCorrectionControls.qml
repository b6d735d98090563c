import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The correction's switch, as a square camera button (compact) or a labelled switch with a caption,
// and under it the preview button, which shows only while the correction runs.
ColumnLayout {
    id: root

    required property HeadGameAirPodsCameraCorrection correction
    property bool compact: false
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool enabledState: root.correction.isEnabled

    spacing: root.compact ? 12 : 8

    Button {
        id: compactToggle
        objectName: "cameraCorrectionCompactToggle"
        visible: root.compact
        flat: true
        padding: 0
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 60
        Layout.preferredHeight: 60
        ToolTip.visible: hovered
        ToolTip.text: (root.enabledState ? L10n.tr("关闭摄像头辅助纠偏") : L10n.tr("开启摄像头辅助纠偏")) + L10n.refresh
        Accessible.name: L10n.tr("摄像头辅助纠偏") + L10n.refresh
        Accessible.description: (root.enabledState ? L10n.tr("已开启") : L10n.tr("已关闭")) + L10n.refresh
        background: Rectangle {
            radius: 16
            color: Qt.rgba(0, 0, 0, 0.65)
        }
        contentItem: SymbolIcon {
            name: root.enabledState ? "video.fill" : "video.slash.fill"
            color: root.enabledState ? "yellow" : "white"
            implicitWidth: Math.round(30 * root.m)
            implicitHeight: Math.round(30 * root.m)
        }
        onClicked: root.correction.toggle()
    }

    RowLayout {
        visible: !root.compact
        spacing: 10
        Layout.fillWidth: true

        // In a narrow column (the zodiac 2048 settings card) the longer translations wrap.
        Label {
            objectName: "cameraCorrectionTitle"
            text: L10n.tr("摄像头辅助纠偏") + L10n.refresh
            textFormat: Text.PlainText
            font.pixelSize: Math.round(20 * root.m)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        SetupSwitch {
            objectName: "cameraCorrectionSwitch"
            checked: root.correction.isEnabled || root.correction.isRequestingPermission
            Accessible.name: L10n.tr("摄像头辅助纠偏") + L10n.refresh
            // The correction decides; the switch shows what it decided.
            onToggled: {
                root.correction.toggle()
                checked = Qt.binding(() => root.correction.isEnabled || root.correction.isRequestingPermission)
            }
        }
    }

    Label {
        objectName: "cameraCorrectionCaption"
        visible: !root.compact
        text: (root.enabledState ? L10n.tr("使用摄像头校正 AirPods 左右偏移")
                                 : L10n.tr("当前使用纯 AirPods 漂移补偿")) + L10n.refresh
        textFormat: Text.PlainText
        font.pixelSize: Math.round(20 * root.m)
        color: AppPalette.secondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    Button {
        id: previewButton
        objectName: "cameraCorrectionPreviewButton"
        visible: root.correction.isRunning
        Layout.alignment: root.compact ? Qt.AlignHCenter : Qt.AlignLeft
        readonly property string title: root.correction.showPreview ? L10n.tr("隐藏摄像头预览") : L10n.tr("显示摄像头预览")
        ToolTip.visible: hovered
        ToolTip.text: previewButton.title + L10n.refresh
        Accessible.name: previewButton.title + L10n.refresh
        contentItem: SymbolIcon {
            name: root.correction.showPreview ? "eye.slash" : "eye"
            color: AppPalette.primary
            implicitWidth: Math.round(20 * root.m)
            implicitHeight: Math.round(20 * root.m)
        }
        onClicked: root.correction.showPreview = !root.correction.showPreview
    }
}
