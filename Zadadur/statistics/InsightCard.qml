import QtQuick
import QtQuick.Layouts
import Zadadur

// One figure card of an overview grid: its caption, the figure (shrinking to 0.8 of its size, then
// wrapping), an optional trend marker and an optional subtitle, tinted in its colour. Texts come
// finished from the caller and are shown unchanged; a caption too long for the card shrinks and wraps.
// The cards of one grid name one group per role, so that their captions and figures keep one size.
Rectangle {
    id: root

    required property string title
    required property string value
    property string subtitle: ""
    // { direction: "up" | "down" | "neutral", value } or undefined.
    property var trend
    required property color cardColor
    property FitGroup titleGroup: null
    property FitGroup valueGroup: null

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

        FittedText {
            objectName: "insightCardTitle"
            horizontalAlignment: Text.AlignLeft
            text: root.title
            textFormat: Text.PlainText
            designFont: StatisticsFonts.detail
            fitGroup: root.titleGroup
            color: AppPalette.secondary
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(widestLine) + 1
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            FittedText {
                objectName: "insightCardValue"
                horizontalAlignment: Text.AlignLeft
                text: root.value
                textFormat: Text.PlainText
                designFont: StatisticsFonts.withWeight(StatisticsFonts.title, Font.Bold)
                minimumScale: 0.8
                fitGroup: root.valueGroup
                color: root.cardColor
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(widestLine) + 1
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
        FittedText {
            objectName: "insightCardSubtitle"
            visible: root.subtitle.length > 0
            text: root.subtitle
            textFormat: Text.PlainText
            designFont: StatisticsFonts.small
            color: AppPalette.secondary
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(widestLine) + 1
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
