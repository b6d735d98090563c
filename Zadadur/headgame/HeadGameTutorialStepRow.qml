import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One step of the head-game tutorial: the state's symbol, the direction's title over the state's
// subtitle, and the state's badge.
Rectangle {
    id: root

    // The localized title of the step's direction, and those of the other steps, drawn at one size.
    property string title
    property var otherTitles: []
    // "pending", "active" or "completed".
    property string stepState: "pending"
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color stateColor: root.stepState === "completed" ? AppPalette.green
                                        : root.stepState === "active" ? AppPalette.accent : AppPalette.gray
    readonly property string symbolName: root.stepState === "completed" ? "checkmark.circle.fill"
                                         : root.stepState === "active" ? "arrow.triangle.2.circlepath" : "circle"
    readonly property string subtitle: root.stepState === "completed" ? L10n.tr("已完成") + L10n.refresh
                                       : root.stepState === "active" ? L10n.tr("正在进行") + L10n.refresh
                                                                 : L10n.tr("等待检测") + L10n.refresh
    readonly property string badgeText: root.stepState === "completed"
                                        ? L10n.tr("完成", "step completed") + L10n.refresh
                                        : root.stepState === "active" ? L10n.tr("进行中") + L10n.refresh
                                                                  : L10n.tr("未开始") + L10n.refresh

    objectName: "headGameTutorialStepRow"
    radius: 12
    color: AppPalette.withOpacity(AppPalette.controlBackground, 0.6)
    implicitHeight: row.implicitHeight + 32

    // Every row has the same geometry whatever its state and title: the symbol at its full side, the badge
    // as wide as the widest of the three badge texts, the titles between them, shrinking and then
    // wrapping, so that titles and badges line up from row to row.
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        SymbolIcon {
            objectName: "stepSymbol"
            name: root.symbolName
            color: root.stateColor
            Layout.preferredWidth: Math.round(32 * root.m)
            Layout.minimumWidth: Math.round(32 * root.m)
            Layout.preferredHeight: Math.round(32 * root.m)
        }
        // A positioner, not a layout: the titles' heights follow their widths, which the row sets.
        Column {
            spacing: 4
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            FittedText {
                objectName: "stepTitle"
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                color: AppPalette.primary
                designFont: Qt.font({pixelSize: Math.round(24 * root.m), weight: Font.DemiBold})
                fitGroup: FitGroup { texts: root.otherTitles }
            }
            FittedText {
                objectName: "stepSubtitle"
                width: parent.width
                text: root.subtitle
                color: AppPalette.secondary
                designFont: Qt.font({pixelSize: Math.round(20 * root.m)})
                fitGroup: FitGroup { texts: (L10n.refresh, [L10n.tr("已完成"), L10n.tr("正在进行"), L10n.tr("等待检测")]) }
            }
        }
        Rectangle {
            objectName: "stepBadge"
            radius: height / 2
            color: root.stateColor
            implicitWidth: (L10n.refresh, badgeMetrics.font, Math.ceil(Math.max(badgeMetrics.advanceWidth(L10n.tr("完成")),
                                                             badgeMetrics.advanceWidth(L10n.tr("进行中")),
                                                             badgeMetrics.advanceWidth(L10n.tr("未开始")))) + 16)
            implicitHeight: badge.implicitHeight + 8
            Layout.minimumWidth: implicitWidth
            FontMetrics {
                id: badgeMetrics
                font: badge.font
            }
            Label {
                id: badge
                anchors.centerIn: parent
                text: root.badgeText
                color: "white"
                font.pixelSize: Math.round(20 * root.m)
                font.weight: Font.DemiBold
            }
        }
    }
}
