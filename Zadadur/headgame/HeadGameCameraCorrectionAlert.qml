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

    // The dialog keeps its width while its texts grow with the display size: a long message shrinks until
    // it wraps into a few lines.
    FittedText {
        objectName: "cameraCorrectionAlertMessage"
        text: L10n.tr(root.correction.errorMessage) + L10n.refresh
        textFormat: Text.PlainText
        designFont: root.font
        minimumScale: 0.5
        fitLines: 6
        color: root.palette.windowText
        width: root.availableWidth
    }

    footer: FittedDialogButtons {
        id: buttons

        FittedDialogButton {
            objectName: "openCameraSettingsButton"
            visible: root.correction.canOpenCameraSettings
            text: L10n.tr("打开摄像头设置") + L10n.refresh
            titleGroup: buttons.titles
            width: Math.min(implicitWidth, buttons.width - 24)
            onClicked: {
                HeadGameAirPodsCameraCorrection.openCameraSettings()
                root.correction.errorMessage = ""
            }
        }
        FittedDialogButton {
            objectName: "dismissCameraCorrectionAlertButton"
            text: L10n.tr("好") + L10n.refresh
            titleGroup: buttons.titles
            width: Math.min(implicitWidth, buttons.width - 24)
            onClicked: root.correction.errorMessage = ""
        }
    }
}
