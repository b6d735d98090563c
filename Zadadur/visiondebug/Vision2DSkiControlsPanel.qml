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

    signal mirror()
    signal recalibrate()

    implicitHeight: column.implicitHeight + 20
    color: AppPalette.controlBackground

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        spacing: 9

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            Label {
                text: L10n.tr("滑雪操控判定") + L10n.refresh
                font.pixelSize: Math.round(15 * root.m)
                font.weight: Font.DemiBold
            }
            Label {
                objectName: "skiDecisionLine"
                text: root.readout.decisionLine ?? ""
                textFormat: Text.PlainText
                color: root.highlight
                font.pixelSize: Math.round(14 * root.m)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            Button {
                objectName: "skiMirrorButton"
                text: (root.mirrorsControls ? L10n.tr("左右镜像：开") : L10n.tr("左右镜像：关")) + L10n.refresh
                font.pixelSize: Math.round(13 * root.m)
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: L10n.tr("与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架") + L10n.refresh
                onClicked: root.mirror()
            }
            Button {
                objectName: "skiRecalibrateButton"
                text: L10n.tr("重新校准") + L10n.refresh
                font.pixelSize: Math.round(13 * root.m)
                onClicked: root.recalibrate()
            }
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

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
                    Accessible.role: Accessible.StaticText
                    Accessible.name: chip.entry.title ?? ""
                    Accessible.description: (chip.isActive ? L10n.tr("已触发") : L10n.tr("未触发")) + L10n.refresh

                    RowLayout {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6

                        SymbolIcon {
                            name: chip.entry.symbolName ?? ""
                            color: chip.foreground
                            Layout.preferredWidth: Math.round(17 * root.m)
                            Layout.preferredHeight: Math.round(17 * root.m)
                            Accessible.ignored: true
                        }
                        Label {
                            objectName: "skiChipTitle"
                            text: chip.entry.title ?? ""
                            textFormat: Text.PlainText
                            color: chip.foreground
                            font.pixelSize: Math.round(17 * root.m)
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: 18
            Layout.fillWidth: true

            Repeater {
                model: [
                    {condition: "leftTurnCondition", offsets: "leftTurnOffsets"},
                    {condition: "rightTurnCondition", offsets: "rightTurnOffsets"},
                ]

                ColumnLayout {
                    id: evidence

                    required property var modelData

                    spacing: 3
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    Label {
                        objectName: "skiEvidence_" + evidence.modelData.condition
                        text: root.readout[evidence.modelData.condition] ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(12 * root.m)
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "skiEvidence_" + evidence.modelData.offsets
                        text: root.readout[evidence.modelData.offsets] ?? ""
                        textFormat: Text.PlainText
                        color: AppPalette.secondary
                        font.family: "monospace"
                        font.pixelSize: Math.round(11 * root.m)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Label {
            objectName: "skiMidlineNote"
            text: root.readout.midlineNote ?? ""
            textFormat: Text.PlainText
            color: AppPalette.secondary
            font.pixelSize: Math.round(12 * root.m)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
