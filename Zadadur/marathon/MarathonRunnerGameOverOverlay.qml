import QtQuick
import QtQuick.Controls
import Zadadur

// The end of a run: a card with the title (finished or failed), the reason, the score, distance and
// obstacle boxes (texts formatted by the screen) and the buttons. Its round restart button is also what
// the raised wrist aims at while the screen presents the wrist restart.
MarathonRunnerOverlayCard {
    id: root

    property string score
    property string distance
    property string reason
    property string clearedObstacles
    property bool completed: false
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal restart()
    signal exit()

    objectName: "marathonGameOverOverlay"

    component ResultBox: Column {
        property string value
        property string caption

        width: Math.max(76, implicitWidth)
        spacing: 4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.value
            textFormat: Text.PlainText
            color: "white"
            font.family: AppFonts.tabularDigitsFamily
            font.pixelSize: Math.round(24 * root.m)
            font.weight: Font.DemiBold
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.caption
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.72)
            font.pixelSize: Math.round(20 * root.m)
        }
    }

    Column {
        spacing: 16

        Label {
            objectName: "gameOverTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: (root.completed ? L10n.tr("MARATHON FINISHED") : L10n.tr("RUN FAILED")) + L10n.refresh
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Math.round(34 * root.m)
            font.bold: true
        }
        // No wider than the screen leaves the card: a longer reason shrinks, then wraps between words.
        FittedText {
            objectName: "gameOverReason"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(Math.ceil(widestLine), root.maximumContentWidth)
            text: root.reason
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.9)
            designFont: Qt.font({ pixelSize: Math.round(24 * root.m), weight: Font.DemiBold })
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            objectName: "gameOverResults"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 22

            ResultBox { objectName: "gameOverScore"; value: root.score; caption: L10n.tr("得分") + L10n.refresh }
            ResultBox { objectName: "gameOverDistance"; value: root.distance; caption: L10n.tr("距离") + L10n.refresh }
            ResultBox {
                objectName: "gameOverObstacles"
                value: root.clearedObstacles
                caption: L10n.tr("通过") + L10n.refresh
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            GameRestartButton {
                objectName: "gameOverRestartButton"
                anchors.verticalCenter: parent.verticalCenter
                title: L10n.tr("重新开始") + L10n.refresh
                color: "#007aff"
                onClicked: root.restart()
            }
            MarathonRunnerCardButton {
                objectName: "gameOverExitButton"
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.tr("退出") + L10n.refresh
                symbol: "xmark"
                onClicked: root.exit()
            }
        }
    }
}
