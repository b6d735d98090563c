import QtQuick
import QtQuick.Layouts
import Zadadur

// One figure card of an overview grid: its caption, the figure (kept on one line, shrinking to 0.8 of
// its size and then cut), an optional trend marker and an optional subtitle, tinted in its colour.
// Texts come finished from the caller and are shown unchanged.
Rectangle {
    id: root

    required property string title
    required property string value
    property string subtitle: ""
    // { direction: "up" | "down" | "neutral", value } or undefined.
    property var trend
    required property color cardColor

    readonly property string trendText: {
        if (!root.trend)
            return ""
        if (root.trend.direction === "up")
            return StatisticsViewRules.plainFormat("↑ %.1f%%", root.trend.value)
        if (root.trend.direction === "down")
            return StatisticsViewRules.plainFormat("↓ %.1f%%", root.trend.value)
        return "—"
    }

    implicitWidth: column.implicitWidth + 24
    implicitHeight: Math.max(80, column.implicitHeight) + 24
    radius: 12
    color: AppPalette.withOpacity(root.cardColor, 0.1)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            objectName: "insightCardTitle"
            horizontalAlignment: Text.AlignLeft
            text: root.title
            textFormat: Text.PlainText
            font: StatisticsFonts.detail
            color: AppPalette.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "insightCardValue"
                horizontalAlignment: Text.AlignLeft
                text: root.value
                textFormat: Text.PlainText
                font: StatisticsFonts.withWeight(StatisticsFonts.title, Font.Bold)
                color: root.cardColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(StatisticsFonts.title.pixelSize * 0.8)
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
            Text {
                objectName: "insightCardTrend"
                visible: root.trend !== undefined && root.trend !== null
                text: root.trendText
                textFormat: Text.PlainText
                font: StatisticsFonts.small
                color: root.trend && root.trend.direction === "down" ? AppPalette.red : AppPalette.green
                Layout.alignment: Qt.AlignBaseline
            }
        }
        Text {
            objectName: "insightCardSubtitle"
            visible: root.subtitle.length > 0
            text: root.subtitle
            textFormat: Text.PlainText
            font: StatisticsFonts.small
            color: AppPalette.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
