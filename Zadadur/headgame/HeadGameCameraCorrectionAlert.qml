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

    // A button as wide as its title at the designed size; in a narrower dialog the titles shrink alike,
    // then wrap.
    component AlertButton: Button {
        id: button
        required property FitGroup titleGroup
        leftPadding: Math.round(0.6 * font.pixelSize)
        rightPadding: leftPadding
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                Math.ceil(buttonTitle.widestLine) + 1 + leftPadding + rightPadding)
        // No wider than its row.
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        contentItem: FittedText {
            id: buttonTitle
            text: button.text
            designFont: button.font
            fitGroup: button.titleGroup
            color: button.palette.buttonText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    FitGroup {
        id: buttonTitles
    }

    // The buttons at the trailing side, under each other where the dialog is too narrow for them side by
    // side (the style's box would run them past the dialog).
    footer: Item {
        implicitHeight: buttons.implicitHeight + 24

        StackingRow {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 12
            width: Math.min(parent.width - 24, besideWidth)
            columnSpacing: 8

            AlertButton {
                objectName: "openCameraSettingsButton"
                visible: root.correction.canOpenCameraSettings
                text: L10n.tr("打开摄像头设置") + L10n.refresh
                titleGroup: buttonTitles
                onClicked: {
                    HeadGameAirPodsCameraCorrection.openCameraSettings()
                    root.correction.errorMessage = ""
                }
            }
            AlertButton {
                objectName: "dismissCameraCorrectionAlertButton"
                text: L10n.tr("好") + L10n.refresh
                titleGroup: buttonTitles
                onClicked: root.correction.errorMessage = ""
            }
        }
    }
}
