import QtQuick
import QtQuick.Controls
import Zadadur

// The end-of-game card: title, message, restart and exit. The accent colour is taken but not drawn: the
// title stays warm grey and the restart button bamboo.
Rectangle {
    id: root

    property string title
    property string message
    property color accentColor: DuvidizPalette.bamboo
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // A text shrinks to no less than 70 % of its size at "Large · 1×", whatever the display size, then wraps.
    readonly property real textFloor: 0.7 / AppDisplayLayout.displayGrowth

    signal restart()
    signal exit()

    // The most the window leaves it.
    property real maximumWidth: Number.POSITIVE_INFINITY
    // The buttons side by side, as wide as their titles.
    readonly property real buttonRowWidth: restartButton.implicitWidth + buttons.spacing + exitButton.implicitWidth

    // Texts wrap within 360 points; the buttons keep their words whole, so a longer pair widens the card,
    // up to what the window leaves, where they go one under the other.
    implicitWidth: Math.min(root.maximumWidth,
                            Math.max(Math.min(Math.round(360 * root.m),
                                              Math.max(titleLabel.widestLine, messageLabel.widestLine) + 48),
                                     root.buttonRowWidth + 48))
    implicitHeight: column.implicitHeight + 48
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.9)

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 18

        // A long title shrinks, then wraps between words, inside the card.
        FittedText {
            id: titleLabel
            objectName: "bannerTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            minimumScale: root.textFloor
            color: DuvidizPalette.warmGrey
            designFont: Qt.font({ pixelSize: Math.round(30 * root.m), weight: Font.Bold })
        }
        // Shrinks to three lines, then wraps further: the card stays within a low window.
        FittedText {
            id: messageLabel
            objectName: "bannerMessage"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            fitLines: 3
            minimumScale: root.textFloor
            color: DuvidizPalette.ink
            designFont: Qt.font({ pixelSize: Math.round(22 * root.m) })
        }
        Grid {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            columns: root.buttonRowWidth + 48 <= root.width ? 2 : 1
            horizontalItemAlignment: Grid.AlignHCenter
            spacing: 12

            readonly property FitGroup buttonTitles: FitGroup {}

            Button {
                id: restartButton
                objectName: "bannerRestartButton"
                // As wide as its title, up to the card: a longer title then shrinks with the other's.
                implicitWidth: Math.ceil(restartLabel.widestLine) + 1 + leftPadding + rightPadding
                width: Math.min(implicitWidth, column.width)
                text: L10n.tr("重新开始") + L10n.refresh
                leftPadding: 24
                rightPadding: 24
                topPadding: 10
                bottomPadding: 10
                font.pixelSize: Math.round(22 * root.m)
                font.weight: Font.DemiBold
                onClicked: root.restart()
                contentItem: FittedText {
                    id: restartLabel
                    text: restartButton.text
                    designFont: restartButton.font
                    minimumScale: root.textFloor
                    fitGroup: buttons.buttonTitles
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 10
                    color: DuvidizPalette.bamboo
                    border.color: DuvidizPalette.pine
                    border.width: 2
                }
            }
            Button {
                id: exitButton
                objectName: "bannerExitButton"
                implicitWidth: Math.ceil(exitLabel.widestLine) + 1 + leftPadding + rightPadding
                width: Math.min(implicitWidth, column.width)
                text: L10n.tr("退出") + L10n.refresh
                leftPadding: 24
                rightPadding: 24
                topPadding: 10
                bottomPadding: 10
                font.pixelSize: Math.round(22 * root.m)
                onClicked: root.exit()
                contentItem: FittedText {
                    id: exitLabel
                    text: exitButton.text
                    designFont: exitButton.font
                    minimumScale: root.textFloor
                    fitGroup: buttons.buttonTitles
                    color: DuvidizPalette.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.8)
                    border.color: Qt.rgba(DuvidizPalette.pine.r, DuvidizPalette.pine.g, DuvidizPalette.pine.b, 0.5)
                    border.width: 1
                }
            }
        }
    }
}
