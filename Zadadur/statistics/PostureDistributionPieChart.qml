import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Zadadur

// A session's time per posture as a ring: one sector per posture class with time, sized by duration,
// inset from its neighbours and with rounded corners. A press or drag over a sector selects its
// posture: the others fade to 0.3 and a line under the ring gives the posture's time and share. A
// legend lists every sector.
ColumnLayout {
    id: root

    required property cervicalSessionSummary summary
    // A PostureType number; -1 for none.
    property int selectedPosture: -1
    readonly property int padding: 16
    readonly property var ring: {
        L10n.refresh
        return StatisticsCharts.postureRing(root.summary, ringArea.side, root.selectedPosture)
    }
    readonly property var sectors: ring.sectors
    // The first sector of the selected posture; undefined when none is selected or it has no sector.
    readonly property var selectedSector: {
        for (let i = 0; i < sectors.length; ++i) {
            if (sectors[i].type === root.selectedPosture)
                return sectors[i]
        }
        return undefined
    }

    spacing: 16

    Text {
        objectName: "ringTitle"
        text: L10n.tr("姿态分布") + L10n.refresh
        textFormat: Text.PlainText
        font: StatisticsFonts.heading
        color: AppPalette.primary
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
    }

    Item {
        objectName: "ringFrame"
        Layout.fillWidth: true
        Layout.preferredHeight: 250
        Layout.margins: root.padding

        Item {
            id: ringArea
            objectName: "ringArea"
            readonly property real side: Math.min(parent.width, parent.height)
            width: side
            height: side
            anchors.centerIn: parent
            layer.enabled: true
            layer.samples: 4

            Repeater {
                model: root.sectors
                delegate: Shape {
                    required property var modelData
                    objectName: "ringSector"
                    readonly property int posture: modelData.type
                    anchors.fill: parent
                    opacity: modelData.opacity
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: AppPalette.named(modelData.color)
                        PathSvg {
                            path: modelData.path
                        }
                    }
                }
            }

            MouseArea {
                objectName: "ringSelection"
                anchors.fill: parent
                function select(mouse) {
                    root.selectedPosture = StatisticsCharts.postureAt(root.summary, ringArea.side, mouse.x, mouse.y)
                }
                onPressed: mouse => select(mouse)
                onPositionChanged: mouse => select(mouse)
            }
        }
    }

    Rectangle {
        objectName: "ringDetailLine"
        visible: root.selectedSector !== undefined
        Layout.fillWidth: true
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
        implicitHeight: detailRow.implicitHeight + 16
        radius: 8
        color: root.selectedSector ? AppPalette.withOpacity(AppPalette.named(root.selectedSector.color), 0.1)
                                   : "transparent"

        RowLayout {
            id: detailRow
            anchors.fill: parent
            anchors.leftMargin: root.padding
            anchors.rightMargin: root.padding
            anchors.topMargin: 8
            anchors.bottomMargin: 8

            Rectangle {
                width: 12
                height: 12
                radius: 6
                color: root.selectedSector ? AppPalette.named(root.selectedSector.color) : "transparent"
            }
            Text {
                objectName: "ringDetailLabel"
                text: root.selectedSector ? L10n.tr(root.selectedSector.label) + L10n.refresh : ""
                textFormat: Text.PlainText
                font: StatisticsFonts.withWeight(StatisticsFonts.detail, Font.Medium)
                color: AppPalette.primary
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "ringDetailValue"
                text: root.selectedSector
                      ? L10n.format("%@ · %@", [StatisticsViewRules.formatSessionDuration(root.selectedSector.duration),
                                               StatisticsViewRules.plainFormat("%.1f%%", root.selectedSector.percentage)])
                        + L10n.refresh
                      : ""
                textFormat: Text.PlainText
                font: StatisticsFonts.detail
                color: AppPalette.secondary
            }
        }
    }

    Grid {
        id: legend
        objectName: "ringLegend"
        columns: 2
        columnSpacing: 8
        rowSpacing: 12
        Layout.fillWidth: true
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
        readonly property real columnWidth: Math.max(10, (width - columnSpacing) / 2)

        Repeater {
            model: root.sectors
            delegate: PostureLegendItem {
                required property var modelData
                entry: modelData
                width: legend.columnWidth
            }
        }
    }
}
