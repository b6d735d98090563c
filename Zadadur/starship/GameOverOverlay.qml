import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The end of a run: the title (completed or failed), the reason, the distance, the supply results and
// the buttons. With the circular restart the round button the raised wrist aims at leads, and the
// content is shrunk to fit a short window.
Rectangle {
    id: root

    property real distance: 0 // metres
    property string reason // "" for none
    property int collectedSupplies: 0
    property int missedSupplies: 0
    property int totalSupplies: 0
    property int fuel: 0
    property int stability: 0
    property bool circularRestart: false
    readonly property real m: StarshipScreenRules.gameOverMultiplier(AppDisplayLayout.displayPointMultiplier,
                                                                      root.height, root.circularRestart)
    readonly property bool completed: root.reason.length > 0
                                      && root.reason === L10n.tr("训练完成") + L10n.refresh

    signal restart()
    signal exit()

    objectName: "gameOverOverlay"
    color: Qt.rgba(0, 0, 0, 0.9)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    component ResultMetric: Rectangle {
        id: cell
        property string title
        property string value
        property real m: 1
        implicitWidth: Math.max(70, cellColumn.implicitWidth + 16)
        implicitHeight: cellColumn.implicitHeight + 16
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.08)

        Column {
            id: cellColumn
            anchors.centerIn: parent
            spacing: 4

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.value
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.tabularDigitsFamily
                font.pixelSize: Math.round(24 * cell.m)
                font.weight: Font.DemiBold
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.tr(cell.title) + L10n.refresh
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.72)
                font.pixelSize: Math.round(20 * cell.m)
            }
        }
    }

    component ActionButton: AbstractButton {
        id: action
        property string titleKey
        property color tint
        property real m: 1
        Layout.fillWidth: true
        text: L10n.tr(action.titleKey) + L10n.refresh
        padding: 8
        background: Rectangle {
            radius: 12
            color: action.tint
            opacity: action.down ? 0.8 : 1
        }
        contentItem: Label {
            text: action.text
            textFormat: Text.PlainText
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Math.round(24 * action.m)
            font.weight: Font.DemiBold
        }
    }

    // Centred where it fits; else it scrolls from its top, where the restart button leads.
    Flickable {
        id: scroller
        objectName: "gameOverScroll"
        readonly property real margin: root.circularRestart ? 20 : 28
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 2 * scroller.margin)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        // Always shown while it scrolls: what lies below the window must be seen to be there.
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

        ColumnLayout {
            id: content
            x: (scroller.width - width) / 2
            y: (scroller.contentHeight - implicitHeight) / 2
            width: Math.min(scroller.width - 2 * scroller.margin, 720)
            spacing: root.circularRestart ? 16 : 28

            GameRestartButton {
                objectName: "gameOverRestartButton"
                visible: root.circularRestart
                title: L10n.tr("重新开始") + L10n.refresh
                color: "#34c759"
                // Shrunk with the rest where a larger display size leaves it too little height, but never
                // below its size at "Large · 1×", where the wrist aims at it.
                m: Math.max(root.m, Math.min(AppDisplayLayout.displayPointMultiplier, 1.5))
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 44
                onClicked: root.restart()
            }
            Label {
                objectName: "gameOverTitle"
                text: (root.completed ? L10n.tr("补给航线完成") : L10n.tr("任务失败")) + L10n.refresh
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Math.round(36 * root.m)
                font.bold: true
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                objectName: "gameOverSubtitle"
                text: root.reason.length > 0 ? root.reason : L10n.tr("请重新开始，再次尝试。") + L10n.refresh
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: Math.round(22 * root.m)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                objectName: "gameOverDistance"
                text: L10n.format("里程：%.1f 公里", [root.distance / 1000]) + L10n.refresh
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Math.round(30 * root.m)
                font.bold: true
                Layout.alignment: Qt.AlignHCenter
            }
            Row {
                objectName: "gameOverResults"
                visible: root.totalSupplies >= 1
                spacing: 10
                Layout.alignment: Qt.AlignHCenter

                // Figures in the language's number format, as the distance above and the status bar write them.
                ResultMetric {
                    m: root.m; title: "采集"
                    value: L10n.number(root.collectedSupplies, 0) + "/" + L10n.number(root.totalSupplies, 0) + L10n.refresh
                }
                ResultMetric { m: root.m; title: "漏过"; value: L10n.number(root.missedSupplies, 0) + L10n.refresh }
                ResultMetric { m: root.m; title: "燃料"; value: L10n.number(root.fuel, 0) + "%" + L10n.refresh }
                ResultMetric { m: root.m; title: "稳定"; value: L10n.number(root.stability, 0) + "%" + L10n.refresh }
            }
            RowLayout {
                objectName: "gameOverButtons"
                spacing: 16
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: root.circularRestart ? 320 : Number.POSITIVE_INFINITY
                Layout.preferredWidth: root.circularRestart ? 320 : 480
                Layout.leftMargin: 8
                Layout.rightMargin: 8

                ActionButton {
                    objectName: "gameOverRestartAction"
                    visible: !root.circularRestart
                    titleKey: "重新开始"
                    tint: "#34c759"
                    m: root.m
                    onClicked: root.restart()
                }
                ActionButton {
                    objectName: "gameOverExitAction"
                    titleKey: "退出"
                    tint: "gray"
                    m: root.m
                    onClicked: root.exit()
                }
            }
        }
    }
}
