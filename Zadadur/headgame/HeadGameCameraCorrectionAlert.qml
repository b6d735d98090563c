import QtQuick
import QtQuick.Controls
import Zadadur

// The camera correction's error alert: open while the correction has an error; closing it clears it.
Dialog {
    id: root

    required property HeadGameAirPodsCameraCorrection correction

    objectName: "headGameCameraCorrectionAlert"
    anchors.centerIn: parent
    modal: true
    width: Math.min((parent ? parent.width : 420) - 32, 420)
    title: L10n.tr("摄像头辅助纠偏") + L10n.refresh
    // Opened and closed by hand: a popup that closes itself would drop a visibility binding.
    readonly property bool hasError: root.correction.errorMessage.length > 0
    onHasErrorChanged: hasError ? open() : close()
    Component.onCompleted: if (hasError) open()
    onClosed: {
        if (root.correction.errorMessage.length > 0)
            root.correction.errorMessage = ""
    }

    // The style's title is cut at the dialog's width: a longer translation shrinks, then wraps.
    header: FittedText {
        objectName: "cameraCorrectionAlertTitle"
        text: root.title
        designFont: Qt.font({ family: root.font.family, pixelSize: root.font.pixelSize, weight: Font.Bold })
        color: root.palette.windowText
        padding: 6
    }

    Label {
        objectName: "cameraCorrectionAlertMessage"
        text: L10n.tr(root.correction.errorMessage) + L10n.refresh
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        width: root.availableWidth
    }

    footer: DialogButtonBox {
        Button {
            objectName: "openCameraSettingsButton"
            visible: root.correction.canOpenCameraSettings
            text: L10n.tr("打开摄像头设置") + L10n.refresh
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: {
                HeadGameAirPodsCameraCorrection.openCameraSettings()
                root.correction.errorMessage = ""
            }
        }
        Button {
            objectName: "dismissCameraCorrectionAlertButton"
            text: L10n.tr("好") + L10n.refresh
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: root.correction.errorMessage = ""
        }
    }
}
