import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The header of the skeleton diagnostics screens: back, the title over the camera line, the tracking
// pill and, while a frame is shown, the three read-outs; then the screen's own options, camera menu and
// pause button (the children given to it). All on one row while it fits at full width; on a narrower
// screen the controls move to a row of their own at the trailing side, so that none leaves the screen.
// The title block is as wide as the longer of its two lines; short of room, the pill's text shrinks and
// wraps and the read-outs shrink first, and only then does the camera line shorten with an ellipsis and
// the title shrink and wrap. Short of room for the controls, the text buttons shrink and wrap.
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
    readonly property real pillShare: 200 * m
    // Narrower, the info row or the controls at their floor would leave the header: the screen keeps at
    // least this width.
    readonly property real leastWidth: {
        let controls = 0
        let count = 0
        for (let i = 0; i < controlsRow.children.length; ++i) {
            const control = controlsRow.children[i]
            if (control.visible) {
                controls += Math.max(control.Layout.minimumWidth, control.Layout.fillWidth ? 0 : control.implicitWidth)
                count += 1
            }
        }
        const info = backButton.implicitWidth + Math.max(60, screenTitle.floorWidth) + pill.floorWidth
                     + spacer.Layout.minimumWidth + 3 * 12 + readoutsLeastWidth
        return 32 + Math.max(info, controls + Math.max(0, count - 1) * controlsRow.spacing)
    }
    // The info row's width: the header's, less the controls while they stand beside it.
    readonly property real rowRoom: width - 32 - (isOneRow ? 12 + controlsWidth : 0)
    // The read-outs shrunk to their floor, each with the space before it.
    readonly property real readoutsLeastWidth: showsReadouts ? keypointReadout.Layout.minimumWidth
                                                               + confidenceReadout.Layout.minimumWidth
                                                               + frameRateReadout.Layout.minimumWidth + 3 * 12 : 0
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
                                        + pillShare + 12 + 16 + 12
                                        + widestReadouts.advanceWidth + 3 * 12 + controlsWidth + 16
    readonly property bool isOneRow: width >= oneRowWidth
    // The title and the camera line stay whole while the row leaves them room beside the others at their
    // floor (the pill at its longest word, the read-outs shrunk); only then do they give way. The pill and
    // the read-outs share what the block leaves.
    readonly property real titleBlockWidth: Math.max(60, screenTitle.floorWidth, Math.min(titleWidth,
        rowRoom - backButton.implicitWidth - pill.floorWidth - spacer.Layout.minimumWidth - 3 * 12 - readoutsLeastWidth))

    signal back()

    // A read-out: whole and on one line, shrinking down to the floor only when the narrow header has
    // no other room for it. The row sizes its slot from the text at its designed size: sized from the
    // shrunk text, the row would lay itself out again while it lays out.
    component ReadoutText: Item {
        property alias text: label.text
        property alias textName: label.objectName

        visible: root.showsReadouts
        implicitWidth: Math.ceil(label.widestLine) + 1
        implicitHeight: Math.ceil(readoutMetrics.height)
        Layout.fillWidth: true
        Layout.minimumWidth: Math.ceil(label.widestLine * label.minimumScale) + 2
        Layout.preferredWidth: implicitWidth
        Layout.maximumWidth: implicitWidth

        FittedText {
            id: label
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            designFont: root.readoutFont
            color: AppPalette.primary
        }
    }

    objectName: "header"
    color: fill
    implicitHeight: rowsHeight + 20

    FontMetrics {
        id: readoutMetrics
        font: root.readoutFont
    }
    TextMetrics {
        id: widestReadouts
        font: root.readoutFont
        text: root.widestKeypointText + L10n.format("置信度 %.0f%%", [100]) + "100.0 FPS" + L10n.refresh
    }

    // Two rows placed by hand, each a layout of plain items, and the title block and the pill anchored
    // inside: Qt 6.4 kept a nested layout's sizes from an earlier pass when the width it gave a text
    // changed that text's height, so that a wrapped button title or title hung below its row.
    readonly property real rowsHeight: isOneRow ? Math.max(infoRow.implicitHeight, controlsRow.implicitHeight)
                                                : infoRow.implicitHeight + 8 + controlsRow.implicitHeight

    RowLayout {
        id: infoRow
        objectName: "headerInfoRow"
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 10 + (root.isOneRow ? (root.rowsHeight - height) / 2 : 0)
        width: root.rowRoom
        height: implicitHeight
        spacing: 12

        VisionDebugIconButton {
            id: backButton
            objectName: "backButton"
            // Points back, against the reading direction.
            symbolName: L10n.mirrored ? "chevron.right" : "chevron.left"
            toolTipKey: "返回训练模块"
            onClicked: root.back()
        }
        Item {
            id: titleBlock
            objectName: "titleBlock"
            implicitWidth: root.titleWidth
            implicitHeight: screenTitle.implicitHeight + 2 + cameraLine.implicitHeight
            Layout.minimumWidth: root.titleBlockWidth
            Layout.preferredWidth: root.titleBlockWidth
            Layout.maximumWidth: root.titleBlockWidth

            // Short of room, the title shrinks and then wraps; it is never cut.
            FittedText {
                id: screenTitle
                objectName: "screenTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                text: L10n.tr(root.titleKey) + L10n.refresh
                color: AppPalette.primary
                designFont: Qt.font({pixelSize: Math.round(15 * root.m), weight: Font.DemiBold})
            }
            Label {
                id: cameraLine
                objectName: "cameraName"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: screenTitle.bottom
                anchors.topMargin: 2
                horizontalAlignment: Text.AlignLeft
                text: root.cameraName.length > 0 ? root.cameraName : L10n.tr("等待摄像头") + L10n.refresh
                textFormat: Text.PlainText
                color: AppPalette.secondary
                font.pixelSize: Math.round(12 * root.m)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        VisionTrackingStatusPill {
            id: pill
            objectName: "trackingPill"
            title: root.statusText
            isTracking: root.isTracking
            // As wide as its text while the header has room.
            Layout.minimumWidth: floorWidth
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
            textName: "keypointText"
            text: root.keypointText + L10n.refresh
        }
        ReadoutText {
            id: confidenceReadout
            textName: "confidenceText"
            text: root.confidenceText + L10n.refresh
        }
        ReadoutText {
            id: frameRateReadout
            textName: "frameRateText"
            text: root.frameRateText
        }
    }

    // Beside the info row at the trailing side, or on a row of its own under it; short of room there, the
    // text buttons give way (their titles shrink, then wrap).
    RowLayout {
        id: controlsRow
        objectName: "headerControlsRow"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: root.isOneRow ? 10 + (root.rowsHeight - height) / 2 : 10 + infoRow.implicitHeight + 8
        width: Math.min(root.controlsWidth, root.width - 32)
        height: implicitHeight
        spacing: 12
    }
}
