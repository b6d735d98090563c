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

    signal restart()
    signal exit()

    // Texts wrap within 360; the buttons keep their words whole, so a longer pair widens the card.
    implicitWidth: Math.max(Math.min(360, Math.max(titleLabel.widestLine, messageLabel.implicitWidth) + 48),
                            buttons.implicitWidth + 48)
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
            color: DuvidizPalette.warmGrey
            designFont: Qt.font({ pixelSize: Math.round(30 * root.m), weight: Font.Bold })
        }
        Label {
            id: messageLabel
            objectName: "bannerMessage"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: DuvidizPalette.ink
            font.pixelSize: Math.round(22 * root.m)
        }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Button {
                id: restartButton
                objectName: "bannerRestartButton"
                text: L10n.tr("重新开始") + L10n.refresh
                leftPadding: 24
                rightPadding: 24
                topPadding: 10
                bottomPadding: 10
                font.pixelSize: Math.round(22 * root.m)
                font.weight: Font.DemiBold
                onClicked: root.restart()
                contentItem: Label {
                    text: restartButton.text
                    font: restartButton.font
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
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
                text: L10n.tr("退出") + L10n.refresh
                leftPadding: 24
                rightPadding: 24
                topPadding: 10
                bottomPadding: 10
                font.pixelSize: Math.round(22 * root.m)
                onClicked: root.exit()
                contentItem: Label {
                    text: exitButton.text
                    font: exitButton.font
                    color: DuvidizPalette.ink
                    horizontalAlignment: Text.AlignHCenter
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
