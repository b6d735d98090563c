import QtQuick
import QtQuick.Shapes
import Zadadur

// A quality score as a round gauge: a gray track and an arc from the top covering the score's share,
// with the score and its rating in the middle. Colour and rating go by the unrounded score; the arc
// follows a change of score over 1 s.
Item {
    id: root

    // 0 to 100.
    required property real score
    readonly property var gauge: {
        L10n.refresh
        return StatisticsCharts.qualityGauge(root.score)
    }
    readonly property color scoreColor: AppPalette.named(gauge.color)
    readonly property int padding: 16
    readonly property real lineWidth: 20
    readonly property real diameter: 200

    implicitWidth: column.implicitWidth + 2 * root.padding
    implicitHeight: column.implicitHeight + 2 * root.padding

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.padding
        spacing: 16

        Text {
            objectName: "gaugeTitle"
            text: L10n.tr("姿态质量") + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.heading
            color: AppPalette.primary
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Item {
            id: dial
            width: root.diameter
            height: root.diameter

            readonly property real radius: (root.diameter - root.lineWidth) / 2
            property real sweepAngle: root.gauge.sweepAngle
            Behavior on sweepAngle {
                NumberAnimation {
                    duration: 1000
                    easing.type: Easing.InOutQuad
                }
            }

            Shape {
                anchors.fill: parent
                layer.enabled: true
                layer.samples: 4

                ShapePath {
                    objectName: "gaugeTrack"
                    strokeColor: AppPalette.withOpacity(AppPalette.gray, 0.2)
                    strokeWidth: root.lineWidth
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    PathAngleArc {
                        centerX: root.diameter / 2
                        centerY: root.diameter / 2
                        radiusX: dial.radius
                        radiusY: dial.radius
                        startAngle: -90
                        sweepAngle: 360
                    }
                }
                ShapePath {
                    objectName: "gaugeArc"
                    strokeColor: dial.sweepAngle > 0 ? root.scoreColor : "transparent"
                    strokeWidth: root.lineWidth
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.MiterJoin
                    PathAngleArc {
                        objectName: "gaugeArcPath"
                        centerX: root.diameter / 2
                        centerY: root.diameter / 2
                        radiusX: dial.radius
                        radiusY: dial.radius
                        startAngle: -90
                        sweepAngle: dial.sweepAngle
                    }
                }
            }

            Column {
                anchors.centerIn: parent
                spacing: 4

                Text {
                    objectName: "gaugeScore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.gauge.scoreText
                    textFormat: Text.PlainText
                    font.pixelSize: 48
                    font.bold: true
                    color: root.scoreColor
                }
                Text {
                    objectName: "gaugeRating"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.gauge.rating
                    textFormat: Text.PlainText
                    font: StatisticsFonts.detail
                    color: AppPalette.secondary
                }
            }
        }
    }
}
