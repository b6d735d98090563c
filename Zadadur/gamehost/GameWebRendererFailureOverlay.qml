import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A game page failed (Starship's unless given another title): the warning, the title, a line saying
// what the user can do (the technical reason, in the host's or the page's words, goes to the log) and
// Exit / Retry.
Rectangle {
    id: root

    // The heading; other games' pages pass their own.
    property string title: L10n.tr("星舰场景加载失败") + L10n.refresh
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The height its message needs, with a margin above and below.
    readonly property real leastHeight: content.implicitHeight + 40

    signal retry()
    signal exit()

    objectName: "starshipFailureOverlay"
    color: Qt.rgba(0, 0, 0, 0.88)

    GameOverlayInputBlocker {
        anchors.fill: parent
    }

    ColumnLayout {
        id: content
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 600)
        spacing: 18

        SymbolIcon {
            name: "exclamationmark.triangle.fill"
            color: "yellow"
            Layout.preferredWidth: Math.round(42 * root.m)
            Layout.preferredHeight: Math.round(42 * root.m)
            Layout.alignment: Qt.AlignHCenter
        }
        // A longer translation shrinks, then wraps between words, within the overlay's width.
        FittedText {
            objectName: "failureTitle"
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            designFont: Qt.font({ pixelSize: Math.round(24 * root.m), bold: true })
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "failureReason"
            text: L10n.tr("游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。") + L10n.refresh
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.72)
            font.pixelSize: Math.round(20 * root.m)
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
        }
        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignHCenter

            MonitoringButton {
                objectName: "failureExitButton"
                kind: "bordered"
                text: L10n.tr("退出") + L10n.refresh
                onClicked: root.exit()
            }
            MonitoringButton {
                objectName: "failureRetryButton"
                kind: "prominent"
                text: L10n.tr("重试") + L10n.refresh
                onClicked: root.retry()
            }
        }
    }
}
