import QtQuick
import QtQuick.Controls
import Zadadur

// One step of the head-game tutorial: the state's symbol, the direction's title over the state's
// subtitle, and the state's badge.
Rectangle {
    id: root

    // The localized title of the step's direction, and those of the other steps, drawn at one size.
    property string title
    property var otherTitles: []
    // The width the row is given, from a width that does not follow the rows' heights: taken from the row's
    // own width, its height (which follows the width) would feed back into the layout that sets it.
    property real availableWidth: width
    readonly property real contentWidth: root.availableWidth - 32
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

    readonly property var subtitles: (L10n.refresh, [L10n.tr("已完成"), L10n.tr("正在进行"), L10n.tr("等待检测")])
    readonly property var badgeTexts: (L10n.refresh, [L10n.tr("完成", "step completed"), L10n.tr("进行中"),
                                                      L10n.tr("未开始")])
    // The gaps between symbol, texts and badge, and the badge's padding around its text, in points: they
    // grow with the texts, as the symbol does.
    readonly property real gap: Math.round(8 * root.m)
    readonly property real badgePadding: Math.round(8 * root.m)
    // Measured as the label lays its text out, as the fitted texts are.
    readonly property real badgeWidth: Math.ceil(Math.max(...root.badgeTexts.map(text => TextFit.naturalWidth(text, badgeLabel.font))))
                                       + 1 + 2 * root.badgePadding
    // The room the texts have beside the badge; the badge stands beside them while every word of every
    // title and subtitle fits there at its smallest size, and goes under them otherwise. Every row decides
    // alike, so titles and badges line up from row to row.
    readonly property real roomBesideBadge: root.contentWidth - symbol.width - root.badgeWidth - 2 * root.gap
    readonly property real widestWord: (L10n.refresh, Math.ceil(Math.max(
        ...root.otherTitles.concat([root.title]).map(text => TextFit.longestWordWidth(text, title.minimumFont)),
        ...root.subtitles.map(text => TextFit.longestWordWidth(text, subtitle.minimumFont)))) + 1)
    readonly property bool badgeBeside: root.roomBesideBadge >= root.widestWord

    objectName: "headGameTutorialStepRow"
    radius: 12
    color: AppPalette.withOpacity(AppPalette.controlBackground, 0.6)
    implicitHeight: content.implicitHeight + 32

    // Every row has the same geometry whatever its state and title: the symbol at its full side, the badge
    // as wide as the widest of the three badge texts, the titles between them, shrinking and then
    // wrapping. Anchored, not a nested layout: the texts' heights follow the widths given them here, which
    // a nested layout would keep stale.
    Item {
        id: content
        readonly property real textsHeight: title.height + 4 + subtitle.height
        anchors.fill: parent
        anchors.margins: 16
        implicitHeight: root.badgeBeside ? Math.max(symbol.height, content.textsHeight, badge.height)
                                         : Math.max(symbol.height, content.textsHeight + 8 + badge.height)

        SymbolIcon {
            id: symbol
            objectName: "stepSymbol"
            name: root.symbolName
            color: root.stateColor
            width: Math.round(32 * root.m)
            height: width
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
        FittedText {
            id: title
            objectName: "stepTitle"
            // The texts, with the badge under them when it is, centred in the row.
            y: Math.round((content.height - content.textsHeight - (root.badgeBeside ? 0 : 8 + badge.height)) / 2)
            anchors.left: symbol.right
            anchors.leftMargin: root.gap
            width: root.badgeBeside ? root.roomBesideBadge : root.contentWidth - symbol.width - root.gap
            text: root.title
            textFormat: Text.PlainText
            color: AppPalette.primary
            designFont: Qt.font({pixelSize: Math.round(24 * root.m), weight: Font.DemiBold})
            fitGroup: FitGroup { texts: root.otherTitles }
        }
        FittedText {
            id: subtitle
            objectName: "stepSubtitle"
            anchors.left: title.left
            anchors.top: title.bottom
            anchors.topMargin: 4
            width: title.width
            text: root.subtitle
            color: AppPalette.secondary
            designFont: Qt.font({pixelSize: Math.round(20 * root.m)})
            fitGroup: FitGroup { texts: root.subtitles }
        }
        Rectangle {
            id: badge
            objectName: "stepBadge"
            // One anchor whatever its place, so that it never holds two at once while it moves.
            anchors.left: parent.left
            anchors.leftMargin: root.badgeBeside ? root.contentWidth - root.badgeWidth : symbol.width + root.gap
            anchors.top: parent.top
            anchors.topMargin: root.badgeBeside ? Math.round((content.height - height) / 2)
                                                : subtitle.y + subtitle.height + 8
            radius: height / 2
            color: root.stateColor
            width: root.badgeWidth
            height: badgeLabel.implicitHeight + 2 * Math.round(4 * root.m)
            Label {
                id: badgeLabel
                anchors.centerIn: parent
                text: root.badgeText
                color: "white"
                font.pixelSize: Math.round(20 * root.m)
                font.weight: Font.DemiBold
            }
        }
    }
}
