import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One camera of the camera card: a plain button of the camera's symbol (external or built-in) in the
// secondary colour, its name as the system gives it (plain text, not looked up) and, for the camera the
// model marks, a check mark in the accent colour; padded 4 above and below, size 15. A click selects the
// camera, also when it is already the selected one.
AbstractButton {
    id: root

    required property MonitoringScreenViewModel viewModel
    // {id, name, isExternal}, an entry of the model's availableCameras.
    required property var camera
    readonly property string cameraID: camera.id
    readonly property bool marked: cameraID === viewModel.markedCameraID
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    text: camera.name
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: Math.round(15 * m)
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.name: camera.name
    Accessible.checkable: true
    Accessible.checked: marked
    onClicked: root.viewModel.selectCamera(root.cameraID)

    contentItem: RowLayout {
        spacing: 8

        SymbolIcon {
            name: root.camera.isExternal ? "camera.viewfinder" : "camera.fill"
            color: AppPalette.secondary
            Layout.preferredWidth: root.font.pixelSize
            Layout.preferredHeight: root.font.pixelSize
            Accessible.ignored: true
        }
        Label {
            objectName: "cameraRowName"
            horizontalAlignment: Text.AlignLeft
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: AppPalette.primary
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        SymbolIcon {
            objectName: "cameraRowCheckmark"
            name: "checkmark.circle.fill"
            color: AppPalette.accent
            visible: root.marked
            Layout.preferredWidth: root.font.pixelSize
            Layout.preferredHeight: root.font.pixelSize
            Accessible.ignored: true
        }
    }
    background: Item {}
}
