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

    // The three values share one size, and so do their captions: a value or caption wider than the room the
    // card has shrinks the set alike (a value no smaller than the captions), then wraps between words.
    FitGroup { id: valueSizes }
    FitGroup { id: captionSizes }
    // Side by side where the room the card has holds them, else under each other, one width, centred.
    readonly property bool resultsInARow: scoreBox.naturalWidth + distanceBox.naturalWidth + obstaclesBox.naturalWidth
                                          + 2 * results.spacing <= root.maximumContentWidth
    readonly property real stackedResultWidth: Math.min(Math.max(scoreBox.naturalWidth, distanceBox.naturalWidth,
                                                                 obstaclesBox.naturalWidth), root.maximumContentWidth)

    component ResultBox: Column {
        id: box
        property string value
        property string caption
        readonly property real naturalWidth: Math.max(76, Math.ceil(valueText.widestLine) + 1,
                                                      Math.ceil(captionText.widestLine) + 1)

        width: root.resultsInARow ? naturalWidth : root.stackedResultWidth
        spacing: 4

        FittedText {
            id: valueText
            objectName: "gameOverResultValue"
            width: box.width
            text: box.value
            textFormat: Text.PlainText
            color: "white"
            designFont: Qt.font({ family: AppFonts.tabularDigitsFamily, pixelSize: Math.round(24 * root.m),
                                  weight: Font.DemiBold })
            minimumScale: 20 / 24
            horizontalAlignment: Text.AlignHCenter
            fitGroup: valueSizes
        }
        FittedText {
            id: captionText
            objectName: "gameOverResultCaption"
            width: box.width
            text: box.caption
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.72)
            designFont: Qt.font({ pixelSize: Math.round(20 * root.m) })
            horizontalAlignment: Text.AlignHCenter
            fitGroup: captionSizes
        }
    }

    Column {
        spacing: 16

        // No wider than the room the card has: a longer title or reason shrinks, then wraps between words.
        FittedText {
            objectName: "gameOverTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(Math.ceil(widestLine), root.maximumContentWidth)
            text: (root.completed ? L10n.tr("MARATHON FINISHED") : L10n.tr("RUN FAILED")) + L10n.refresh
            textFormat: Text.PlainText
            color: "white"
            designFont: Qt.font({ pixelSize: Math.round(34 * root.m), bold: true })
            horizontalAlignment: Text.AlignHCenter
        }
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
        Flow {
            id: results
            objectName: "gameOverResults"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.resultsInARow ? scoreBox.width + distanceBox.width + obstaclesBox.width + 2 * spacing
                                      : scoreBox.width
            spacing: 22

            ResultBox { id: scoreBox; objectName: "gameOverScore"; value: root.score; caption: L10n.tr("得分") + L10n.refresh }
            ResultBox { id: distanceBox; objectName: "gameOverDistance"; value: root.distance; caption: L10n.tr("距离") + L10n.refresh }
            ResultBox {
                id: obstaclesBox
                objectName: "gameOverObstacles"
                value: root.clearedObstacles
                caption: L10n.tr("通过") + L10n.refresh
            }
        }
        // The buttons stand under each other where the room the card has cannot hold them beside each other.
        StackingRow {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            // The round button has a width but no implicit width.
            width: Math.min(restartButton.width + columnSpacing + exitButton.implicitWidth,
                            Math.max(restartButton.width, root.maximumContentWidth))

            GameRestartButton {
                id: restartButton
                objectName: "gameOverRestartButton"
                title: L10n.tr("重新开始") + L10n.refresh
                color: "#007aff"
                onClicked: root.restart()
            }
            MarathonRunnerCardButton {
                id: exitButton
                objectName: "gameOverExitButton"
                width: Math.min(implicitWidth, buttons.width)
                text: L10n.tr("退出") + L10n.refresh
                symbol: "xmark"
                onClicked: root.exit()
            }
        }
    }
}
