import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The About window: icon, name, version, tagline, sharing and closing (the close button or Escape).
// Linux has no sharing picker: sharing copies the share text to the clipboard and says so briefly.
ApplicationWindow {
    id: window
    // Right-to-left languages read the whole layout from the right.
    LayoutMirroring.enabled: L10n.mirrored
    LayoutMirroring.childrenInherit: true

    width: 400
    height: 400
    minimumWidth: 400
    minimumHeight: 400
    title: L10n.tr("关于 Zadadur") + L10n.refresh

    readonly property color secondaryColor: palette.placeholderText

    Shortcut {
        sequences: ["Escape"]
        onActivated: window.close()
    }

    // The style's button hugs its title with a few pixels at either side; these keep the room of a
    // button beside their titles.
    component AboutButton: Button {
        leftPadding: 16
        rightPadding: 16
    }

    Timer {
        id: confirmationTimer
        interval: 2500
        onTriggered: confirmation.visible = false
    }

    ColumnLayout {
        id: content
        objectName: "aboutContent"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 40)
        spacing: 16

        SymbolIcon {
            objectName: "aboutIcon"
            name: "info.circle.fill"
            color: window.palette.highlight
            Accessible.name: "Zadadur"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
        }
        Label {
            objectName: "aboutName"
            text: "Zadadur"
            font.pixelSize: 24
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "aboutVersion"
            text: AppInfo.versionText
            font.pixelSize: 13
            color: window.secondaryColor
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            objectName: "aboutTagline"
            text: L10n.tr("专注脊柱健康") + L10n.refresh
            font.pixelSize: 14
            color: window.secondaryColor
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        AboutButton {
            objectName: "shareButton"
            text: L10n.tr("分享应用") + L10n.refresh
            Layout.alignment: Qt.AlignHCenter
            onClicked: {
                confirmation.visible = AppInfo.copyShareText()
                confirmationTimer.restart()
            }
        }
        AboutButton {
            objectName: "closeButton"
            text: L10n.tr("关闭") + L10n.refresh
            Layout.alignment: Qt.AlignHCenter
            onClicked: window.close()
        }
        Label {
            objectName: "aboutCopyright"
            text: L10n.tr("© 2026 Zadadur 团队。保留所有权利。") + L10n.refresh
            font.pixelSize: 11
            color: Qt.rgba(window.secondaryColor.r, window.secondaryColor.g, window.secondaryColor.b, 0.7)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Label {
        id: confirmation
        objectName: "shareConfirmation"
        visible: false
        text: L10n.tr("分享文字已拷贝到剪贴板") + L10n.refresh
        font.pixelSize: 12
        color: window.palette.highlightedText
        padding: 8
        background: Rectangle { color: window.palette.highlight; radius: 8 }
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
    }
}
