import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The training-ball intro: what the game is, the camera permission (the how-to-play picture once it
// is granted), what to check before starting, the start button and, for a returning player, a way to
// learn again. The permission is read when the page is made, after an answer to the access request
// and whenever the application becomes active again.
ScrollView {
    id: root

    required property Game3DOnboardingServices services
    property bool isTutorialCompleted: false
    // "notDetermined", "restricted", "denied" or "authorized".
    property string permissionStatus: "notDetermined"
    readonly property bool isAuthorized: root.permissionStatus === "authorized"
    readonly property bool isBlocked: root.permissionStatus === "denied" || root.permissionStatus === "restricted"
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // The picture's file; empty when the resources lack it.
    readonly property url howToPlayImage: root.services.howToPlayImage()

    // Texts of several lines, looked up as a whole.
    readonly property string descriptionKey: "这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。\n\n• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。\n• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。\n• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。"
    readonly property string checklistKey: "开始前请确认：\n• 把摄像头固定在合适位置\n• 站立距离屏幕 1.5~2 米，保证全身入镜\n• 保持室内明亮，避免背光"

    signal start()
    signal reset()

    objectName: "game3DIntroView"
    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

    function displaySize(size) { return Math.round(size * root.m) }

    function permissionMessage() {
        if (root.permissionStatus === "notDetermined")
            return L10n.tr("该功能需要使用相机识别姿态，请授权使用相机的权限。")
        if (root.isBlocked)
            return L10n.tr("相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。")
        return L10n.tr("权限状态未知")
    }

    function refreshPermissionStatus() {
        root.permissionStatus = root.services.cameraAuthorizationStatus()
    }

    function handlePermissionAction() {
        if (root.isBlocked)
            root.services.openCameraSettings()
        else if (root.permissionStatus === "notDetermined")
            root.services.requestCameraAccess()
    }

    Component.onCompleted: refreshPermissionStatus()

    Connections {
        target: root.services
        function onCameraAccessAnswered() { root.refreshPermissionStatus() }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.refreshPermissionStatus()
        }
    }

    ColumnLayout {
        width: root.availableWidth
        spacing: 20

        // Texts aligned by the layout's direction, not by their own: a Latin text in a right-to-left
        // layout starts on the right too.
        FittedText {
            objectName: "introTitle"
            text: L10n.tr("体感全身训练球") + L10n.refresh
            textFormat: Text.PlainText
            color: AppPalette.primary
            designFont: Qt.font({pixelSize: root.displaySize(28), bold: true})
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
        }

        FittedText {
            objectName: "introDescription"
            text: L10n.tr(root.descriptionKey) + L10n.refresh
            textFormat: Text.PlainText
            designFont: Qt.font({pixelSize: root.displaySize(20)})
            // Wraps freely; shrinks only where a long word would not fit a line.
            fitLines: 1000
            color: AppPalette.secondary
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
        }

        GameRoundedClip {
            objectName: "howToPlayImage"
            visible: root.isAuthorized && root.howToPlayImage.toString() !== ""
            radius: 12
            strokeColor: "transparent"
            Layout.leftMargin: 20
            Layout.preferredWidth: Math.min(root.availableWidth - 40, howToPlay.implicitWidth > 0
                ? 200 * howToPlay.implicitWidth / howToPlay.implicitHeight : 0)
            Layout.preferredHeight: howToPlay.implicitWidth > 0
                ? Layout.preferredWidth * howToPlay.implicitHeight / howToPlay.implicitWidth : 0
            Image {
                id: howToPlay
                anchors.fill: parent
                source: root.isAuthorized ? root.howToPlayImage : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: false
            }
        }

        Rectangle {
            objectName: "permissionCard"
            visible: !root.isAuthorized
            radius: 18
            color: AppPalette.controlBackground
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
            implicitHeight: permissionColumn.implicitHeight + 36

            ColumnLayout {
                id: permissionColumn
                anchors.fill: parent
                anchors.margins: 18
                spacing: 12

                FittedText {
                    objectName: "permissionTitle"
                    text: L10n.tr("相机权限") + L10n.refresh
                    textFormat: Text.PlainText
                    color: AppPalette.primary
                    designFont: Qt.font({pixelSize: root.displaySize(20), weight: Font.DemiBold})
                    Layout.fillWidth: true
                }
                FittedText {
                    objectName: "permissionMessage"
                    text: root.permissionMessage() + L10n.refresh
                    textFormat: Text.PlainText
                    designFont: Qt.font({pixelSize: root.displaySize(20)})
                    fitLines: 1000
                    color: root.permissionStatus === "notDetermined" ? AppPalette.primary
                         : root.isBlocked ? AppPalette.red : AppPalette.secondary
                    Layout.fillWidth: true
                }
                AbstractButton {
                    id: permissionButton
                    objectName: "permissionButton"
                    readonly property string label: root.isBlocked ? "前往设置" : "授权使用相机"
                    text: L10n.tr(label) + L10n.refresh
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 10
                    bottomPadding: 10
                    Layout.maximumWidth: permissionColumn.width
                    background: Rectangle {
                        radius: 8
                        color: AppPalette.accent
                    }
                    contentItem: Label {
                        text: permissionButton.text
                        font.pixelSize: root.displaySize(20)
                        font.weight: Font.Medium
                        color: "white"
                        wrapMode: Text.WordWrap
                    }
                    onClicked: root.handlePermissionAction()
                }
            }
        }

        Rectangle {
            objectName: "checklistCard"
            radius: 16
            color: AppPalette.controlBackground
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
            implicitHeight: checklist.implicitHeight + 32
            Label {
                id: checklist
                horizontalAlignment: Text.AlignLeft
                anchors.fill: parent
                anchors.margins: 16
                text: L10n.tr(root.checklistKey) + L10n.refresh
                font.pixelSize: root.displaySize(20)
                wrapMode: Text.Wrap
            }
        }

        AbstractButton {
            id: startButton
            objectName: "startButton"
            readonly property string label: root.isTutorialCompleted ? "开始练习" : "开始新手引导"
            text: L10n.tr(label) + L10n.refresh
            enabled: root.isAuthorized
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
            implicitHeight: Math.max(60, startLabel.implicitHeight + 20)
            background: Rectangle {
                objectName: "startButtonBackground"
                radius: 14
                color: root.isAuthorized ? AppPalette.accent : AppPalette.gray
            }
            contentItem: Label {
                id: startLabel
                text: startButton.text
                font.pixelSize: root.displaySize(20)
                font.weight: Font.DemiBold
                color: "white"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: {
                if (root.isAuthorized)
                    root.start()
            }
        }

        AbstractButton {
            id: resetButton
            objectName: "resetButton"
            visible: root.isTutorialCompleted
            text: L10n.tr("重新学习") + L10n.refresh
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.availableWidth - 40
            contentItem: Label {
                text: resetButton.text
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: root.displaySize(20)
                color: AppPalette.accent
            }
            background: Item {}
            onClicked: root.reset()
        }

        Item { Layout.preferredHeight: 0; Layout.bottomMargin: 20 }
    }
}
