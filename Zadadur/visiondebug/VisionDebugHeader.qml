import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The header of the skeleton diagnostics screens: back, the title over the camera line, the tracking
// pill and, while a frame is shown, the three read-outs; then the screen's own options, camera menu and
// pause button (the children given to it). All on one row while it fits at full width; on a narrower
// screen the controls move to a row of their own at the trailing side, so that none leaves the screen;
// short of room there, the pill shortens with an ellipsis first, then the camera line, and the title and
// the text buttons shrink and wrap, before anything else gives way.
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
    // Read from the items' own sizes, not from the layouts', which are known only while they lay out:
    // the row count must not change half-way through laying out.
    readonly property real titleWidth: Math.max(Math.ceil(screenTitle.widestLine) + 1, cameraLine.implicitWidth)
    readonly property real controlsWidth: {
        let total = 0
        let count = 0
        for (let i = 0; i < controlsRow.children.length; ++i) {
            const control = controlsRow.children[i]
            if (!control.visible)
                continue
            total += control.implicitWidth
            count += 1
        }
        return total + Math.max(0, count - 1) * controlsRow.spacing
    }
    readonly property real oneRowWidth: 16 + backButton.implicitWidth + 12 + titleWidth + 12
                                        + Math.min(pill.implicitWidth, pillShare) + 12 + 16 + 12
                                        + widestReadouts.advanceWidth + 3 * 12 + controlsWidth + 16
    readonly property bool isOneRow: width >= oneRowWidth
    // The title and the camera line stay whole while the row leaves them room beside the others at their
    // floor (the pill down to its dot, the read-outs shrunk); only then do they give way.
    readonly property real titleRoom: {
        const row = width - 32 - (isOneRow ? 12 + controlsWidth : 0)
        let others = backButton.implicitWidth + pill.Layout.minimumWidth + spacer.Layout.minimumWidth + 3 * 12
        for (const readout of [keypointReadout, confidenceReadout, frameRateReadout]) {
            if (root.showsReadouts)
                others += readout.Layout.minimumWidth + 12
        }
        return row - others
    }

    signal back()

    // A read-out: whole and on one line, shrinking down to the floor only when the narrow header has
    // no other room for it.
    component ReadoutText: FittedText {
        visible: root.showsReadouts
        designFont: root.readoutFont
        color: AppPalette.primary
        Layout.fillWidth: true
        Layout.minimumWidth: Math.ceil(widestLine * minimumScale) + 2
        Layout.preferredWidth: Math.ceil(widestLine) + 1
        Layout.maximumWidth: Math.ceil(widestLine) + 1
    }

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
                // Points back, against the reading direction.
                symbolName: L10n.mirrored ? "chevron.right" : "chevron.left"
                toolTipKey: "返回训练模块"
                onClicked: root.back()
            }
            ColumnLayout {
                id: titleBlock
                spacing: 2
                Layout.minimumWidth: Math.max(60, screenTitle.floorWidth, Math.min(root.titleWidth, root.titleRoom))
                Layout.fillWidth: true
                Layout.maximumWidth: root.titleWidth

                // Short of room, the title shrinks and then wraps; it is never cut.
                VisionFittedText {
                    id: screenTitle
                    objectName: "screenTitle"
                    text: L10n.tr(root.titleKey) + L10n.refresh
                    color: AppPalette.primary
                    designFont: Qt.font({pixelSize: Math.round(15 * root.m), weight: Font.DemiBold})
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(widestLine) + 1
                }
                Label {
                    id: cameraLine
                    objectName: "cameraName"
                    horizontalAlignment: Text.AlignLeft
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
                // As wide as its text while the header has room, down to the dot alone.
                Layout.minimumWidth: 28
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
            }
            Item {
                id: spacer
                Layout.fillWidth: true
                Layout.minimumWidth: 16
            }
            ReadoutText {
                id: keypointReadout
                objectName: "keypointText"
                text: root.keypointText + L10n.refresh
            }
            ReadoutText {
                id: confidenceReadout
                objectName: "confidenceText"
                text: root.confidenceText + L10n.refresh
            }
            ReadoutText {
                id: frameRateReadout
                objectName: "frameRateText"
                text: root.frameRateText
            }
        }

        RowLayout {
            id: controlsRow
            objectName: "headerControlsRow"
            spacing: 12
            // On a row of their own and short of room there, the text buttons give way (their titles
            // shrink, then wrap).
            Layout.fillWidth: !root.isOneRow
            Layout.maximumWidth: root.controlsWidth
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
