import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Zadadur

// A quality trend: a titled plot of scores on a fixed 0…100 scale, a smooth curve through every point
// whose pieces take the colour of the point they start from, marks at 0, 25, 50, 75 and 100, and the
// caller's horizontal marks. The caller gives the geometry for the plot area's size.
ColumnLayout {
    id: root

    // A lookup key.
    required property string titleKey
    // function (width, height) returning the chart's geometry (StatisticsCharts).
    required property var geometryFor
    property real lineWidth: 3
    // The area of a point's symbol, in square pixels.
    property real symbolSize: 100
    // Instead of the plot, "暂无数据" when true.
    property bool isEmpty: false
    readonly property int padding: 16
    readonly property var geometry: {
        L10n.refresh
        return root.geometryFor(plot.width, plot.height)
    }

    spacing: 16

    Text {
        objectName: "trendChartTitle"
        text: L10n.tr(root.titleKey) + L10n.refresh
        textFormat: Text.PlainText
        font: StatisticsFonts.heading
        color: AppPalette.primary
        Layout.leftMargin: root.padding
        Layout.rightMargin: root.padding
    }

    Text {
        objectName: "trendChartEmpty"
        visible: root.isEmpty
        text: L10n.tr("暂无数据") + L10n.refresh
        textFormat: Text.PlainText
        color: AppPalette.secondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Layout.fillWidth: true
        Layout.preferredHeight: 200
    }

    Item {
        id: chart
        objectName: "trendChartPlotArea"
        // Time runs left to right in either reading direction, as the figures on its axes read.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        visible: !root.isEmpty
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        Layout.margins: root.padding

        // Room for the value labels at the left and the horizontal labels below; these start below the
        // lower half of the zero label, so the first of them never runs into it.
        readonly property int leftInset: 32
        readonly property int horizontalLabelGap: Math.max(6, Math.ceil(valueMetrics.height / 2))
        readonly property int bottomInset: horizontalLabelGap + Math.ceil(dateMetrics.height)
        readonly property real pointRadius: Math.sqrt(root.symbolSize) / 2
        // Room at the right for the half of a short last label; a longer one moves inwards to stay whole.
        readonly property int rightInset: 24
        // Shapes are drawn without antialiasing unless multisampled; the whole chart is one layer, so
        // points on the plot's edges are not cut.
        layer.enabled: true
        layer.samples: 4

        Repeater {
            model: root.geometry.verticalMarks
            delegate: Item {
                required property var modelData
                Rectangle {
                    objectName: "trendChartGridLine"
                    x: plot.x
                    y: plot.y + modelData.position
                    width: plot.width
                    height: 1
                    color: AppPalette.separator
                }
                Text {
                    objectName: "trendChartVerticalLabel"
                    text: modelData.label
                    textFormat: Text.PlainText
                    font: StatisticsFonts.small
                    color: AppPalette.secondary
                    x: 0
                    width: chart.leftInset - 6
                    horizontalAlignment: Text.AlignRight
                    y: plot.y + modelData.position - height / 2
                }
            }
        }
        Repeater {
            model: root.geometry.horizontalMarks
            delegate: Text {
                required property var modelData
                objectName: "trendChartHorizontalLabel"
                text: modelData.label
                textFormat: Text.PlainText
                font: StatisticsFonts.caption
                color: AppPalette.secondary
                // Centred under its mark, moved inwards as far as needed to show whole within the chart's
                // layer: translations of a date run longer than the room left at either end.
                x: Math.max(0, Math.min(chart.width - width, plot.x + modelData.position - width / 2))
                y: plot.y + plot.height + chart.horizontalLabelGap
            }
        }

        FontMetrics {
            id: valueMetrics
            font: StatisticsFonts.small
        }
        FontMetrics {
            id: dateMetrics
            font: StatisticsFonts.caption
        }

        Item {
            id: plot
            objectName: "trendChartPlot"
            x: chart.leftInset + chart.pointRadius
            // Room above for the half of the top value label.
            y: Math.max(chart.pointRadius, 10)
            width: Math.max(0, chart.width - x - Math.max(chart.pointRadius, chart.rightInset))
            height: Math.max(0, chart.height - chart.bottomInset - y - chart.pointRadius)

            Repeater {
                model: root.geometry.segments
                delegate: Shape {
                    required property var modelData
                    objectName: "trendChartSegment"
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: AppPalette.named(modelData.color)
                        strokeWidth: root.lineWidth
                        fillColor: "transparent"
                        capStyle: ShapePath.FlatCap
                        joinStyle: ShapePath.MiterJoin
                        startX: modelData.startX
                        startY: modelData.startY
                        PathCubic {
                            control1X: modelData.control1X
                            control1Y: modelData.control1Y
                            control2X: modelData.control2X
                            control2Y: modelData.control2Y
                            x: modelData.endX
                            y: modelData.endY
                        }
                    }
                }
            }
            Repeater {
                model: root.geometry.points
                delegate: Rectangle {
                    required property var modelData
                    objectName: "trendChartPoint"
                    readonly property string colorRole: modelData.color
                    x: modelData.x - width / 2
                    y: modelData.y - height / 2
                    width: 2 * chart.pointRadius
                    height: width
                    radius: width / 2
                    color: AppPalette.named(colorRole)
                }
            }
        }
    }
}
