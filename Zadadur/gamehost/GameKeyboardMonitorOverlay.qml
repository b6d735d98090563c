import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The debug keyboard as a game screen lays it over itself: the key monitor (which draws nothing) and,
// when the screen asks for it, the hint row at the bottom: a button that switches keyboard control on
// or off and, while it is on, the screen's hint with the pause and restart keys. Fill the screen with it.
Item {
    id: root

    property bool isEnabled: false
    property bool showsHint: false
    // Shown as it stands.
    property string hint
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property alias monitor: monitor

    signal toggle()
    // Carries the monitor's GameKeyboardFrame.
    signal input(var frame)

    GameKeyboardMonitor {
        id: monitor
        objectName: "gameKeyboardMonitor"
        width: 0
        height: 0
        anchors.centerIn: parent
        isEnabled: root.isEnabled
        onInput: frame => root.input(frame)
    }

    Rectangle {
        objectName: "keyboardHintRow"
        visible: root.showsHint
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(row.implicitWidth, 560) + 2 * 7
        height: row.implicitHeight + 2 * 7
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.72)

        RowLayout {
            id: row
            x: 7
            y: 7
            width: parent.width - 2 * 7
            spacing: 10

            Button {
                id: toggleButton
                objectName: "keyboardHintToggle"
                text: L10n.tr(root.isEnabled ? "返回体感操控" : "键盘调试") + L10n.refresh
                font.pixelSize: Math.round(20 * root.m)
                onClicked: root.toggle()
                contentItem: RowLayout {
                    spacing: 6
                    SymbolIcon {
                        name: "keyboard"
                        color: toggleButton.palette.buttonText
                        Layout.preferredWidth: Math.round(20 * root.m)
                        Layout.preferredHeight: Math.round(20 * root.m)
                    }
                    Label {
                        text: toggleButton.text
                        textFormat: Text.PlainText
                        font: toggleButton.font
                        color: toggleButton.palette.buttonText
                    }
                }
            }
            Label {
                objectName: "keyboardHintText"
                visible: root.isEnabled
                text: root.hint + " · P 暂停 · R 重开"
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Math.round(20 * root.m)
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
