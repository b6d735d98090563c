import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// Camera access is missing: the camera symbol, the title, the message and, by status, a button that asks
// for access or opens the settings.
Rectangle {
    id: root

    // "notDetermined", "restricted", "denied" or "authorized".
    property string status
    property string message
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property string buttonKind: root.status === "notDetermined" ? "request"
                                         : (root.status === "denied" || root.status === "restricted") ? "settings" : ""

    signal requestPermission()
    signal openSettings()

    objectName: "permissionOverlay"
    color: Qt.rgba(0, 0, 0, 0.9)

    GameOverlayInputBlocker {
        anchors.fill: parent
    }

    // Centred where it fits; at the largest display size in a small window it scrolls.
    Flickable {
        id: scroller
        objectName: "permissionScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width
            y: Math.max(20, (scroller.height - implicitHeight) / 2)
            spacing: 20

            SymbolIcon {
                name: "camera.fill"
                color: "white"
                Layout.preferredWidth: Math.round(60 * root.m)
                Layout.preferredHeight: Math.round(60 * root.m)
                Layout.alignment: Qt.AlignHCenter
            }
            FittedText {
                text: L10n.tr("相机权限") + L10n.refresh
                textFormat: Text.PlainText
                color: "white"
                designFont: Qt.font({pixelSize: Math.round(30 * root.m), bold: true})
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: 40
                Layout.rightMargin: 40
            }
            FittedText {
                objectName: "permissionMessage"
                text: root.message
                textFormat: Text.PlainText
                color: "gray"
                designFont: Qt.font({pixelSize: Math.round(22 * root.m)})
                // Wraps freely; shrinks only where a long word would not fit a line.
                fitLines: 1000
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: 40
                Layout.rightMargin: 40
            }
            AbstractButton {
                id: action
                objectName: "permissionAction"
                visible: root.buttonKind.length > 0
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: column.width - 80
                padding: 8
                text: (root.buttonKind === "request" ? L10n.tr("授权使用相机") : L10n.tr("前往设置")) + L10n.refresh
                background: Rectangle {
                    radius: 10
                    color: root.buttonKind === "request" ? "#007aff" : "gray"
                }
                contentItem: Label {
                    text: action.text
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: Math.round(24 * root.m)
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                onClicked: root.buttonKind === "request" ? root.requestPermission() : root.openSettings()
            }
        }
    }
}
