import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The header of the skeleton diagnostics screens: back, the title over the camera line, the tracking
// pill and, while a frame is shown, the three read-outs; then the screen's own options, camera menu and
// pause button (the children given to it). All on one row while it fits at full width; on a narrower
// screen the controls move to a row of their own at the trailing side, so that none leaves the screen,
// and the title, the camera line and the pill shorten with an ellipsis before anything else gives way.
// Whether the row fits counts the read-outs at their widest and the pill at a fixed share, so that
// neither a frame arriving nor a new status text moves the controls.
Rectangle {
    id: root

    // Lookup key.
    property string titleKey
    // As the system names the camera; "" while none is chosen.
    property string cameraName
    // Shown as it comes.
    property string statusText
    property bool isTracking: false
    property bool showsReadouts: false
    property string keypointText
    property string confidenceText
    property string frameRateText
    // The keypoint read-out at its widest, for the room the read-outs take.
    property string widestKeypointText
    property color fill
    default property alias controls: controlsRow.data
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property font readoutFont: Qt.font({family: AppFonts.tabularDigitsFamily, pixelSize: Math.round(12 * m), weight: Font.Medium})
    readonly property real pillShare: 200
    readonly property real oneRowWidth: 16 + backButton.implicitWidth + 12 + titleBlock.implicitWidth + 12
                                        + Math.min(pill.implicitWidth, pillShare) + 12 + 16 + 12
                                        + widestReadouts.advanceWidth + 3 * 12 + controlsRow.implicitWidth + 16
    readonly property bool isOneRow: width >= oneRowWidth

    signal back()

    objectName: "header"
    color: fill
    implicitHeight: grid.implicitHeight + 20

    TextMetrics {
        id: widestReadouts
        font: root.readoutFont
        text: root.widestKeypointText + L10n.format("置信度 %.0f%%", [100]) + "100.0 FPS" + L10n.refresh
    }

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        columns: root.isOneRow ? 2 : 1
        columnSpacing: 12
        rowSpacing: 8

        RowLayout {
            objectName: "headerInfoRow"
            spacing: 12
            Layout.fillWidth: true

            VisionDebugIconButton {
                id: backButton
                objectName: "backButton"
                symbolName: "chevron.left"
                toolTipKey: "返回训练模块"
                onClicked: root.back()
            }
            ColumnLayout {
                id: titleBlock
                spacing: 2
                Layout.minimumWidth: 60
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth

                Label {
                    objectName: "screenTitle"
                    text: L10n.tr(root.titleKey) + L10n.refresh
                    font.pixelSize: Math.round(15 * root.m)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "cameraName"
                    text: root.cameraName.length > 0 ? root.cameraName : L10n.tr("等待摄像头") + L10n.refresh
                    textFormat: Text.PlainText
                    color: AppPalette.secondary
                    font.pixelSize: Math.round(12 * root.m)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
            }
            VisionTrackingStatusPill {
                id: pill
                objectName: "trackingPill"
                title: root.statusText
                isTracking: root.isTracking
                // Down to the dot alone.
                Layout.minimumWidth: 28
                Layout.fillWidth: true
                Layout.maximumWidth: Math.min(implicitWidth, 320)
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 16
            }
            Label {
                objectName: "keypointText"
                visible: root.showsReadouts
                text: root.keypointText + L10n.refresh
                font: root.readoutFont
            }
            Label {
                objectName: "confidenceText"
                visible: root.showsReadouts
                text: root.confidenceText + L10n.refresh
                font: root.readoutFont
            }
            Label {
                objectName: "frameRateText"
                visible: root.showsReadouts
                text: root.frameRateText
                font: root.readoutFont
            }
        }

        RowLayout {
            id: controlsRow
            objectName: "headerControlsRow"
            spacing: 12
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
