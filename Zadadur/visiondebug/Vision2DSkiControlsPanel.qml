import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The band under the 2D diagnostics header that shows what the Ski game's body-control classifier
// decides and on which evidence: the decision line, four action chips, the arm-crossing evidence of the
// two turns with the arm joints' offsets from the body midline, and where the midline comes from. It
// keeps nothing: it draws the read-out it is given (Vision2DDebugViewModel.skiControls) and reports the
// two buttons.
Rectangle {
    id: root

    // {decisionLine, chips: [{title, symbolName, isActive}], leftTurnCondition, leftTurnOffsets,
    // rightTurnCondition, rightTurnOffsets, midlineNote}, texts already looked up.
    property var readout: ({})
    property bool mirrorsControls: false
    readonly property var chips: readout.chips ?? []
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color highlight: VisionSkeletonPalette.left

    // Narrower than this, a word of the top row or of a chip would stick out at the smallest size: the
    // screen keeps at least this width.
    readonly property real leastWidth: {
        const top = skiTitle.Layout.minimumWidth + skiDecision.Layout.minimumWidth + mirrorButton.Layout.minimumWidth
                    + recalibrateButton.Layout.minimumWidth + 3 * 12
        const smallest = Qt.font({pixelSize: Math.floor(chipsRow.titleFont.pixelSize * 0.7 + 1e-6), weight: Font.Bold})
        let word = 0
        for (const title of chipsRow.titles)
            word = Math.max(word, TextFit.longestWordWidth(title, smallest))
        const count = Math.max(1, root.chips.length)
        const chips = count * (16 + chipsRow.iconSide + 6 + Math.ceil(word) + 2) + (count - 1) * chipsRow.spacing
        return Math.max(top, chips) + 32
    }

    // The evidence of one turn: its condition over the arm joints' offsets.
    component Evidence: Column {
        id: evidence

        required property string condition
        required property string offsets

        // In half the row, beside the other turn's.
        width: (parent.width - 18) / 2
        spacing: 3

        FittedText {
            objectName: "skiEvidence_" + evidence.condition
            width: evidence.width
            text: root.readout[evidence.condition] ?? ""
            textFormat: Text.PlainText
            color: AppPalette.primary
            designFont: Qt.font({pixelSize: Math.round(12 * root.m), weight: Font.DemiBold})
        }
        FittedText {
            objectName: "skiEvidence_" + evidence.offsets
            width: evidence.width
            text: root.readout[evidence.offsets] ?? ""
            textFormat: Text.PlainText
            color: AppPalette.secondary
            designFont: Qt.font({family: "monospace", pixelSize: Math.round(11 * root.m)})
        }
    }

    signal mirror()
    signal recalibrate()

    implicitHeight: column.implicitHeight + 20
    color: AppPalette.controlBackground

    // Rows anchored one under the other, not a layout of layouts: Qt 6.4 kept a nested row's height from
    // an earlier pass when a text in it wrapped, so that the row ran over the next.
    Item {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        implicitHeight: topRow.implicitHeight + chipsRow.implicitHeight + evidenceRow.implicitHeight
                        + midlineNote.implicitHeight + 3 * 9

        // Short of room, every text of the row gives way to its floor (shrinking, then wrapping at
        // word boundaries) before any leaves the panel.
        RowLayout {
            id: topRow
            spacing: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: implicitHeight

            FittedText {
                id: skiTitle
                objectName: "skiPanelTitle"
                text: L10n.tr("滑雪操控判定") + L10n.refresh
                color: AppPalette.primary
                designFont: Qt.font({pixelSize: Math.round(15 * root.m), weight: Font.DemiBold})
                Layout.fillWidth: true
                Layout.minimumWidth: floorWidth
                Layout.preferredWidth: Math.ceil(widestLine) + 1
                Layout.maximumWidth: Math.ceil(widestLine) + 1
            }
            FittedText {
                id: skiDecision
                objectName: "skiDecisionLine"
                text: root.readout.decisionLine ?? ""
                textFormat: Text.PlainText
                color: root.highlight
                designFont: Qt.font({pixelSize: Math.round(14 * root.m), weight: Font.DemiBold})
                Layout.fillWidth: true
                Layout.minimumWidth: Math.max(8, floorWidth)
                Layout.preferredWidth: Math.ceil(widestLine) + 1
            }
            VisionDebugTextButton {
                id: mirrorButton
                objectName: "skiMirrorButton"
                text: (root.mirrorsControls ? L10n.tr("左右镜像：开") : L10n.tr("左右镜像：关")) + L10n.refresh
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: L10n.tr("与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架") + L10n.refresh
                onClicked: root.mirror()
            }
            VisionDebugTextButton {
                id: recalibrateButton
                objectName: "skiRecalibrateButton"
                text: L10n.tr("重新校准") + L10n.refresh
                onClicked: root.recalibrate()
            }
        }

        RowLayout {
            id: chipsRow
            spacing: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: topRow.bottom
            anchors.topMargin: 9
            height: implicitHeight

            readonly property font titleFont: Qt.font({pixelSize: Math.round(17 * root.m), weight: Font.Bold})
            readonly property real iconSide: Math.round(17 * root.m)
            // The four titles at one size, that of the longest, shrinking and then wrapping. The chips
            // share the width equally.
            readonly property var titles: root.chips.map(entry => entry.title ?? "")
            readonly property real titleRoom: {
                const count = Math.max(1, root.chips.length)
                return Math.max(0, (width - (count - 1) * spacing) / count - 16 - iconSide - 6 - 1)
            }

            Repeater {
                model: root.chips.length

                Rectangle {
                    id: chip

                    required property int index
                    readonly property var entry: root.chips[index] ?? ({})
                    readonly property bool isActive: entry.isActive === true
                    readonly property color foreground: isActive ? "black" : AppPalette.secondary

                    objectName: "skiChip"
                    radius: 8
                    color: isActive ? root.highlight : AppPalette.withOpacity(AppPalette.primary, 0.06)
                    implicitHeight: chipRow.implicitHeight + 16
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    // As tall as the tallest chip, whose title may have wrapped.
                    Layout.fillHeight: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: chip.entry.title ?? ""
                    Accessible.description: (chip.isActive ? L10n.tr("已触发") : L10n.tr("未触发")) + L10n.refresh

                    // Centred while the title fits; narrower, the title shrinks and then wraps. Anchored,
                    // so that the chip reads its title's height afresh when it wraps.
                    Item {
                        id: chipRow
                        anchors.centerIn: parent
                        width: Math.min(chipsRow.iconSide + 6 + Math.ceil(chipTitle.widestLine) + 1, chip.width - 16)
                        implicitHeight: Math.max(chipsRow.iconSide, chipTitle.implicitHeight)
                        height: implicitHeight

                        SymbolIcon {
                            objectName: "skiChipSymbol"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            name: chip.entry.symbolName ?? ""
                            color: chip.foreground
                            width: chipsRow.iconSide
                            height: chipsRow.iconSide
                            Accessible.ignored: true
                        }
                        FittedText {
                            id: chipTitle
                            objectName: "skiChipTitle"
                            anchors.left: parent.left
                            anchors.leftMargin: chipsRow.iconSide + 6
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.entry.title ?? ""
                            textFormat: Text.PlainText
                            color: chip.foreground
                            designFont: chipsRow.titleFont
                            fitGroup: FitGroup { texts: chipsRow.titles; room: chipsRow.titleRoom }
                        }
                    }
                }
            }
        }

        // The evidence of the two turns side by side, each in half the width.
        Item {
            id: evidenceRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: chipsRow.bottom
            anchors.topMargin: 9
            implicitHeight: Math.max(leftEvidence.implicitHeight, rightEvidence.implicitHeight)
            height: implicitHeight

            Evidence {
                id: leftEvidence
                condition: "leftTurnCondition"
                offsets: "leftTurnOffsets"
                anchors.left: parent.left
                anchors.top: parent.top
            }
            Evidence {
                id: rightEvidence
                condition: "rightTurnCondition"
                offsets: "rightTurnOffsets"
                anchors.right: parent.right
                anchors.top: parent.top
            }
        }

        FittedText {
            id: midlineNote
            objectName: "skiMidlineNote"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: evidenceRow.bottom
            anchors.topMargin: 9
            text: root.readout.midlineNote ?? ""
            textFormat: Text.PlainText
            color: AppPalette.secondary
            designFont: Qt.font({pixelSize: Math.round(12 * root.m)})
        }
    }
}
