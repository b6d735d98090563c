import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// Covers the Ski screen when its page failed to load or failed while running: the warning symbol, the
// title, a line saying what the user can do (the technical reason goes to the log) and Exit / Retry.
// Font sizes and the text's room scale with the display point multiplier; spacing does not.
Rectangle {
    id: root

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The height its message needs, with a margin above and below.
    readonly property real leastHeight: content.implicitHeight + 40
    // The part of it in sight across, from its reading side, where the screen scrolls sideways: its content
    // stands there.
    property real shownWidth: width

    signal retry()
    signal exit()

    color: Qt.rgba(0, 0, 0, 0.9)

    // The scene below gets no clicks, scrolls or hovers while the overlay is up.
    GameOverlayInputBlocker {
        anchors.fill: parent
    }

    Item {
        id: shownPart
        anchors.left: parent.left
        width: Math.min(root.width, root.shownWidth)
        height: parent.height
    }

    ColumnLayout {
        id: content
        anchors.centerIn: shownPart
        // Its room grows with the display size, within the part in sight.
        width: Math.min(shownPart.width - 40, Math.round(600 * root.m))
        spacing: 18

        SymbolIcon {
            name: "exclamationmark.triangle.fill"
            color: "yellow"
            Layout.preferredWidth: Math.round(42 * root.m)
            Layout.preferredHeight: Math.round(42 * root.m)
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        // A longer translation shrinks, then wraps between words, within the overlay's width.
        FittedText {
            objectName: "failureTitle"
            text: L10n.tr("Ski Scene Failed to Load") + L10n.refresh
            color: "white"
            designFont: Qt.font({ pixelSize: Math.round(25 * root.m), bold: true })
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "failureReason"
            text: L10n.tr("游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。") + L10n.refresh
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.72)
            font.pixelSize: Math.round(15 * root.m)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.maximumWidth: Math.round(520 * root.m)
            Layout.alignment: Qt.AlignHCenter
        }
        // The buttons stand under each other where they do not fit beside each other.
        StackingRow {
            id: buttons
            Layout.preferredWidth: Math.min(besideWidth, content.width)
            Layout.alignment: Qt.AlignHCenter

            MonitoringButton {
                objectName: "exitButton"
                kind: "bordered"
                text: L10n.tr("Exit") + L10n.refresh
                width: Math.min(implicitWidth, buttons.width)
                onClicked: root.exit()
            }
            MonitoringButton {
                objectName: "retryButton"
                kind: "prominent"
                text: L10n.tr("Retry and Start New Run") + L10n.refresh
                width: Math.min(implicitWidth, buttons.width)
                onClicked: root.retry()
            }
        }
    }
}
