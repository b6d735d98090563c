import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// Covers the Ski screen while camera control lacks camera access: the camera symbol, the title, the
// caller's message (shown as it is) and two buttons. "Allow Camera" asks for access only while the
// status is not determined; for any other status the prominent button opens the privacy settings.
Rectangle {
    id: root

    // A camera authorization status name ("notDetermined", "restricted", "denied", "authorized").
    property string statusName
    property string message
    readonly property bool canRequest: statusName === "notDetermined"
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The height its message needs, with a margin above and below.
    readonly property real leastHeight: content.implicitHeight + 40
    // The part of it in sight across, from its reading side, where the screen scrolls sideways: its content
    // stands there.
    property real shownWidth: width

    signal request()
    signal openSettings()
    signal useAirPods()

    color: Qt.rgba(0, 0, 0, 0.88)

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
            name: "camera.fill"
            color: "yellow"
            Layout.preferredWidth: Math.round(42 * root.m)
            Layout.preferredHeight: Math.round(42 * root.m)
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        // A longer translation shrinks, then wraps between words, within the overlay's width.
        FittedText {
            objectName: "permissionTitle"
            text: L10n.tr("Camera Access Required") + L10n.refresh
            color: "white"
            designFont: Qt.font({ pixelSize: Math.round(26 * root.m), bold: true })
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "permissionMessage"
            text: root.message
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: Math.round(15 * root.m)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        // The buttons stand under each other where they do not fit beside each other.
        StackingRow {
            id: buttons
            Layout.preferredWidth: Math.min(besideWidth, content.width)
            Layout.alignment: Qt.AlignHCenter

            MonitoringButton {
                objectName: "useAirPodsButton"
                kind: "bordered"
                text: L10n.tr("Use AirPods") + L10n.refresh
                width: Math.min(implicitWidth, buttons.width)
                onClicked: root.useAirPods()
            }
            MonitoringButton {
                objectName: "permissionActionButton"
                kind: "prominent"
                text: (root.canRequest ? L10n.tr("Allow Camera") : L10n.tr("Open Settings")) + L10n.refresh
                width: Math.min(implicitWidth, buttons.width)
                onClicked: {
                    if (root.canRequest)
                        root.request()
                    else
                        root.openSettings()
                }
            }
        }
    }
}
