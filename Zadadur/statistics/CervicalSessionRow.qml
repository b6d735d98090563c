import QtQuick
import QtQuick.Layouts
import Zadadur

// One stored session in the statistics lists: its start, its duration and its quality score, with a
// chevron; the list makes it a link to the session's detail. Fixed statistics fonts; no line limits, so
// a long translation wraps.
Item {
    id: root

    required property cervicalSessionDisplayModel session
    readonly property real score: session.qualityScore
    // The platform's default padding around the content.
    readonly property int padding: 16
    // What a screen reader says for the row: its three lines.
    readonly property string accessibleText: [startText.text, durationText.text, scoreText.text].join(", ")

    implicitWidth: content.implicitWidth + 2 * padding
    implicitHeight: content.implicitHeight + 2 * padding

    Rectangle {
        objectName: "sessionRowBackground"
        anchors.fill: parent
        radius: 14
        color: AppPalette.windowBackground
        border.width: 1
        border.color: AppPalette.withOpacity(AppPalette.secondary, 0.12)
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 12

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            Text {
                id: startText
                objectName: "sessionRowStart"
                text: StatisticsViewRules.sessionStartText(root.session.summary.timestamp) + L10n.refresh
                textFormat: Text.PlainText
                font: StatisticsFonts.heading
                color: AppPalette.primary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                id: durationText
                objectName: "sessionRowDuration"
                horizontalAlignment: Text.AlignLeft
                text: L10n.format("时长: %@",
                                  [StatisticsViewRules.formatSessionDuration(root.session.summary.duration)])
                      + L10n.refresh
                textFormat: Text.PlainText
                font: StatisticsFonts.detail
                color: AppPalette.secondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                id: scoreText
                objectName: "sessionRowScore"
                horizontalAlignment: Text.AlignLeft
                text: L10n.format("姿态质量 %@", [StatisticsViewRules.plainFormat("%.1f%%", root.score)])
                      + L10n.refresh
                textFormat: Text.PlainText
                font: StatisticsFonts.detail
                color: AppPalette.named(StatisticsViewRules.sessionQualityColor(root.score))
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        SymbolIcon {
            objectName: "sessionRowChevron"
            // Points the way the layout reads.
            name: L10n.mirrored ? "chevron.left" : "chevron.right"
            color: AppPalette.secondary
            Layout.preferredWidth: StatisticsFonts.small.pixelSize
            Layout.preferredHeight: StatisticsFonts.small.pixelSize
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
