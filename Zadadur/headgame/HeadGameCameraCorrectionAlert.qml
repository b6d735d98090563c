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
    // It grows with the display size from its size at "Large · 1×", within the screen that opens it; a
    // message taller than the screen leaves scrolls between the title and the buttons, which stay in view.
    width: Math.min((parent ? parent.width : 420) - 32, Math.round(420 * root.growth))
    height: parent ? Math.min(implicitHeight, parent.height - 32) : implicitHeight
    contentHeight: message.implicitHeight
    // A popup is not in its opener's item tree: the display size is read where the alert is declared.
    readonly property real growth: opener.growth
    readonly property Item opener: Item {
        parent: root.parent
        visible: false
        readonly property real growth: AppDisplayLayout.displayGrowth
    }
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

    // Where it scrolls, its bar shows so, beside the text rather than over it. The bar's room is kept
    // either way: a text that narrowed as it began to scroll would grow taller still. The bar is shown
    // and hidden rather than switched off: the style fades a bar out whenever it leaves "always on",
    // even in a closed alert, and screens that resize wait for that to end.
    ScrollView {
        id: messageScroll
        objectName: "cameraCorrectionAlertScroll"
        readonly property bool scrolls: contentHeight > height + 0.5
        readonly property real barRoom: ScrollBar.vertical.width + 4
        anchors.fill: parent
        contentWidth: availableWidth
        contentHeight: message.implicitHeight
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        ScrollBar.vertical.visible: scrolls
        leftPadding: mirrored ? barRoom : 0
        rightPadding: mirrored ? 0 : barRoom

        // A long message shrinks until it wraps into a few lines, never below 70 % of its size at
        // "Large · 1×" nor, at the larger display sizes, below that size.
        FittedText {
            id: message
            objectName: "cameraCorrectionAlertMessage"
            text: L10n.tr(root.correction.errorMessage) + L10n.refresh
            textFormat: Text.PlainText
            designFont: root.font
            minimumScale: Math.max(0.5, 0.7 / root.growth)
            fitLines: 6
            color: root.palette.windowText
            width: messageScroll.availableWidth
        }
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
