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
    // The rows' column widths: at least 68, 32 and 40 points, wider when the scaled text needs it. Each
    // reads its metrics' font so that it follows the display multiplier.
    readonly property real titleWidth: {
        titleMetrics.font
        let widest = 68
        for (const row of rows)
            widest = Math.max(widest, Math.ceil(titleMetrics.advanceWidth(L10n.tr(row.title) + L10n.refresh)))
        return widest
    }
    readonly property real percentWidth: {
        numberMetrics.font
        return Math.max(32, Math.ceil(numberMetrics.advanceWidth("100%")))
    }
    readonly property real valueWidth: {
        numberMetrics.font
        let widest = 40
        for (const row of rows)
            widest = Math.max(widest, Math.ceil(numberMetrics.advanceWidth(MonitoringViewRules.formatDuration(root[row.duration]))))
        return widest
    }

    spacing: 14

    FontMetrics {
        id: titleMetrics
        font.pixelSize: Math.round(15 * root.m)
    }
    FontMetrics {
        id: numberMetrics
        font.family: AppFonts.tabularDigitsFamily
        font.pixelSize: Math.round(14 * root.m)
    }

    RowLayout {
        Layout.fillWidth: true

        Label {
            text: L10n.tr("本次监测") + L10n.refresh
            font.pixelSize: Math.round(18 * root.m)
            font.weight: Font.DemiBold
            color: AppPalette.primary
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "metricsTotal"
            text: MonitoringViewRules.formatDuration(root.totalDuration)
            font.family: AppFonts.tabularDigitsFamily
            font.pixelSize: Math.round(18 * root.m)
            font.weight: Font.DemiBold
            color: AppPalette.secondary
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
            percentWidth: root.percentWidth
            valueWidth: root.valueWidth
        }
    }
}
