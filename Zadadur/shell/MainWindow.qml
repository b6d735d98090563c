import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The main window: menu bar, toolbar and the sidebar with the detail area. Closing it asks whether to
// keep the floating panel running (the window is hidden), to quit, or to cancel; it is never closed
// but by quitting.
ApplicationWindow {
    id: window
    // Right-to-left languages read the whole layout from the right.
    LayoutMirroring.enabled: L10n.mirrored
    LayoutMirroring.childrenInherit: true

    required property AppNavigationModel navigationModel
    required property MonitoringScreenViewModel monitoringViewModel
    readonly property alias content: content

    signal aboutRequested()
    // Set while the application quits: closing then ends the window without a question.
    property bool quitting: false

    title: "Zadadur"
    minimumWidth: 1120
    minimumHeight: 700
    width: 1920
    height: 1080
    font.pixelSize: Math.round(17 * content.pointMultiplier)
    // The window's own dialogs keep their size at "Large · 1×" and grow from it with the chosen display
    // size, as the screens do.
    readonly property real dialogScale: content.growth

    Component.onCompleted: ShellSettings.applyAppearance()
    onVisibleChanged: if (visible) ShellSettings.applyAppearance()
    Connections {
        target: ShellSettings
        function onAppearanceChanged() { ShellSettings.applyAppearance() }
    }

    onClosing: close => {
        if (window.quitting)
            return
        close.accepted = false
        closeDialog.open()
    }

    menuBar: MainMenuBar {
        window: window
        onAboutRequested: window.aboutRequested()
    }

    header: ToolBar {
        objectName: "MainToolbar"

        // One child, so the bar takes its height from it. Outside the content but grown with it: the
        // screens' toolbar items read the content's display size.
        AppDisplayLayout {
            id: toolbarLayout
            objectName: "toolbarLayout"
            follows: content
            anchors.fill: parent
            implicitHeight: Math.max(toolbarTitle.implicitHeight, toolbarSlot.implicitHeight)

            // As wide as its text; a long one at the largest display size in a narrow window shrinks.
            FittedText {
                id: toolbarTitle
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: Math.round(14 * toolbarLayout.growth)
                width: Math.min(Math.ceil(widestLine) + 1,
                                parent.width - anchors.leftMargin - toolbarSlot.width - Math.round(16 * toolbarLayout.growth))
                objectName: "toolbarTitle"
                // The current screen's title (a key) when it gives one, else the program's name.
                readonly property string screenTitle: toolbarSlot.screen && toolbarSlot.screen.navigationTitle
                                                      ? toolbarSlot.screen.navigationTitle : ""
                text: screenTitle.length > 0 ? L10n.tr(screenTitle) + L10n.refresh : "Zadadur"
                color: AppPalette.primary
                designFont: Qt.font({family: window.font.family, pixelSize: window.font.pixelSize, weight: Font.DemiBold})
            }
            // The items of the screen on top of the detail stack, at the trailing side: a pushed screen
            // that declares `property Component toolbarContent` has it made here while it is the current
            // screen (and dropped when another screen covers it); a screen without one shows nothing.
            Loader {
                id: toolbarSlot
                objectName: "toolbarSlot"
                readonly property Item screen: content.detail.stack.currentItem
                anchors.right: parent.right
                anchors.rightMargin: Math.round(8 * toolbarLayout.growth)
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: screen && screen.toolbarContent ? screen.toolbarContent : null
            }
        }
    }

    // Its menus, lists and dialogs too.
    PopupMirroring {}

    MainContentView {
        id: content
        objectName: "mainContent"
        anchors.fill: parent
        navigationModel: window.navigationModel
        monitoringViewModel: window.monitoringViewModel
    }

    // A dialog's button: the style's hugs its title, this one keeps room beside it.
    component DialogButton: Button {
        leftPadding: Math.round(0.6 * font.pixelSize)
        rightPadding: leftPadding
    }

    // Shows a one-off notice (such as the session database having been set aside).
    function showNotice(text) {
        noticeDialog.text = text
        noticeDialog.open()
    }

    Dialog {
        id: noticeDialog
        objectName: "noticeDialog"
        property string text
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(Math.round(520 * window.dialogScale), window.width - 80)
        font.pixelSize: Math.round(15 * window.dialogScale)
        standardButtons: Dialog.Ok
        Label {
            objectName: "noticeText"
            horizontalAlignment: Text.AlignLeft
            anchors.fill: parent
            text: noticeDialog.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }

    Dialog {
        id: closeDialog
        objectName: "closeDialog"
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(Math.round(480 * window.dialogScale), window.width - 80)
        font.pixelSize: Math.round(15 * window.dialogScale)
        closePolicy: Popup.CloseOnEscape

        function choose(choice) {
            close()
            if (choice === "keep")
                window.hide()
            else if (choice === "quit")
                Qt.quit()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10
            Label {
                objectName: "closeDialogMessage"
                horizontalAlignment: Text.AlignLeft
                text: L10n.tr("关闭 Zadadur？") + L10n.refresh
                font.pixelSize: Math.round(17 * window.dialogScale)
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                objectName: "closeDialogInformative"
                horizontalAlignment: Text.AlignLeft
                text: L10n.tr("你可以保留灵动岛在后台继续运行，或者完全退出应用。") + L10n.refresh
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        footer: DialogButtonBox {
            DialogButton {
                objectName: "keepPanelButton"
                text: L10n.tr("保留灵动岛") + L10n.refresh
                highlighted: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                onClicked: closeDialog.choose("keep")
            }
            DialogButton {
                objectName: "quitButton"
                text: L10n.tr("完全退出") + L10n.refresh
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: closeDialog.choose("quit")
            }
            DialogButton {
                objectName: "cancelButton"
                text: L10n.tr("取消") + L10n.refresh
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: closeDialog.choose("cancel")
            }
        }
    }
}
