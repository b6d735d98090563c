import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The session's time per posture, in card style: the header "本次监测" with the total duration, a divider, and
// one MetricItem per posture class. Durations in seconds; formats, shares and bar widths come from
// MonitoringViewRules.
MonitoringCard {
    id: root

    property real totalDuration
    property real lookingUpDuration
    property real lookingStraightDuration
    property real lookingDownLessTenPercentDuration
    property real lookingDownSlightlyDuration
    property real cervicalEmergencyDuration
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    // The five rows in order: title key, the duration's property, bar colour role.
    readonly property var rows: [
        { title: "抬头", duration: "lookingUpDuration", colorRole: "green" },
        { title: "平视", duration: "lookingStraightDuration", colorRole: "blue" },
        { title: "轻微低头", duration: "lookingDownLessTenPercentDuration", colorRole: "yellow" },
        { title: "中度低头", duration: "lookingDownSlightlyDuration", colorRole: "orange" },
        { title: "严重低头", duration: "cervicalEmergencyDuration", colorRole: "red" }
    ]
    // The rows' columns: the share and the duration get the width their scaled text needs first (at least
    // 32 and 40 points), the bar keeps a visible width, and the title takes what is left up to its widest
    // text. The titles are one group: when the longest is wider than that, every title shrinks alike (down
    // to `titleFloor`). When a title would not fit there on one line even at the smallest size, the titles
    // stand above their bars at full size rather than wrap into a narrow column of small lines. Each width
    // reads its font, so that it follows the display multiplier.
    readonly property real columnSpacing: 10
    readonly property real minimumBarWidth: Math.round(32 * m)
    readonly property real titleFloor: 0.7
    readonly property font titleFont: Qt.font({ pixelSize: Math.round(15 * m) })
    readonly property font numberFont: Qt.font({ family: AppFonts.tabularDigitsFamily, pixelSize: Math.round(14 * m) })
    readonly property real percentWidth: Math.max(32, Math.ceil(TextFit.naturalWidth("100%", numberFont)))
    readonly property real valueWidth: {
        let widest = 40
        for (const row of rows)
            widest = Math.max(widest, Math.ceil(TextFit.naturalWidth(MonitoringViewRules.formatDuration(root[row.duration]), numberFont)))
        return widest
    }
    readonly property real titleRoom: availableWidth - percentWidth - valueWidth - minimumBarWidth - 3 * columnSpacing
    readonly property var titleExtents: {
        L10n.refresh
        const floorFont = Qt.font({ pixelSize: Math.floor(titleFont.pixelSize * titleFloor + 1e-6) })
        let widest = 0
        let widestAtFloor = 0
        for (const row of rows) {
            const title = L10n.tr(row.title)
            widest = Math.max(widest, Math.ceil(TextFit.naturalWidth(title, titleFont)) + 1)
            widestAtFloor = Math.max(widestAtFloor, Math.ceil(TextFit.naturalWidth(title, floorFont)) + 1)
        }
        return { widest: widest, widestAtFloor: widestAtFloor }
    }
    readonly property bool titlesAbove: titleExtents.widestAtFloor > titleRoom
    readonly property real titleWidth: Math.max(1, Math.min(titleExtents.widest, titleRoom))

    FitGroup {
        id: titleSizes
    }

    spacing: 14

    RowLayout {
        Layout.fillWidth: true
        // Apart as a row's parts are by default, so that a title shrunk to its room does not run into the total.
        spacing: Math.round(8 * root.m)

        FittedText {
            text: L10n.tr("本次监测") + L10n.refresh
            designFont: Qt.font({ pixelSize: Math.round(18 * root.m), weight: Font.DemiBold })
            color: AppPalette.primary
            // The total's width first; this takes what is left.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }
        Label {
            objectName: "metricsTotal"
            text: MonitoringViewRules.formatDuration(root.totalDuration)
            font.family: AppFonts.tabularDigitsFamily
            font.pixelSize: Math.round(18 * root.m)
            font.weight: Font.DemiBold
            color: AppPalette.secondary
            Layout.minimumWidth: implicitWidth
        }
    }
    Rectangle {
        implicitHeight: 1
        color: AppPalette.separator
        Layout.fillWidth: true
    }
    Repeater {
        model: root.rows
        delegate: MetricItem {
            required property var modelData
            readonly property real duration: root[modelData.duration]
            objectName: "metricItem"
            title: modelData.title
            value: MonitoringViewRules.formatDuration(duration)
            progress: MonitoringViewRules.share(duration, root.totalDuration)
            color: {
                AppPalette.isDark // named() is a call: this read makes the binding follow the palette
                return AppPalette.named(modelData.colorRole)
            }
            titleWidth: root.titleWidth
            titleAbove: root.titlesAbove
            titleFont: root.titleFont
            titleFloor: root.titleFloor
            titleGroup: titleSizes
            percentWidth: root.percentWidth
            valueWidth: root.valueWidth
            columnSpacing: root.columnSpacing
            minimumBarWidth: root.minimumBarWidth
        }
    }
}
