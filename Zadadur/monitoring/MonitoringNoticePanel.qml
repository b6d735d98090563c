import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A status panel of the side panel: a label with a symbol at size 18 semibold in the tint, then the text
// at size 15 in the secondary colour, on a rounded rectangle of radius 8 filled with the tint at opacity
// 0.1, padded by the default 16. Without a title the symbol stands before the text. Texts are shown as
// given (already looked up) and as plain text: they may carry error descriptions. Further children (a
// button) follow the text.
MonitoringCard {
    id: root

    property string title
    property string symbolName
    property color tint: AppPalette.orange
    property string text
    property string messageObjectName
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    fillColor: AppPalette.withOpacity(tint, 0.1)
    strokeWidth: 0
    spacing: 8

    SymbolLabel {
        visible: root.title.length > 0
        symbolName: root.symbolName
        text: root.title
        pointSize: 18
        weight: Font.DemiBold
        color: root.tint
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        SymbolIcon {
            name: root.symbolName
            color: root.tint
            visible: root.title.length === 0
            Layout.preferredWidth: Math.round(15 * root.m)
            Layout.preferredHeight: Math.round(15 * root.m)
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        Label {
            objectName: root.messageObjectName
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: Math.round(15 * root.m)
            color: AppPalette.secondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
