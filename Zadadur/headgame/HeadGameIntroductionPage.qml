import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The head-game onboarding's last page: the introduction, the camera permission card while access is
// missing, the head-turn animation once the input works, the tutorial steps (with the animation, or
// from the start when tutorialNeedsInput is false), and the start actions.
Flickable {
    id: root

    required property HeadGameOnboardingViewModel viewModel
    // The animation's resource name ("LookLeft", "LookRight", "LookUp", "LookDown").
    property string animationName: "LookUp"
    // The game's name (a text key) and its introduction (looked up).
    property string title: "头控星舰"
    property string introduction
    property bool tutorialNeedsInput: true
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    // A text shrinks to no less than 70 % of its size at "Large · 1×", whatever the display size, then wraps.
    readonly property real textFloor: 0.7 / AppDisplayLayout.displayGrowth
    readonly property string permission: root.viewModel.authorizationStatus
    readonly property bool permissionBlocked: root.permission === "denied" || root.permission === "restricted"

    objectName: "headGameIntroductionPage"
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + column.anchors.bottomMargin
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        anchors.topMargin: 0
        spacing: 24

        // Introduction.
        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            // Texts aligned by the layout's direction, not by their own: a Latin text in a right-to-left
            // layout starts on the right too.
            // A long name shrinks, then wraps, within the page.
            FittedText {
                objectName: "introductionTitle"
                Layout.fillWidth: true
                text: L10n.tr(root.title) + L10n.refresh
                textFormat: Text.PlainText
                color: AppPalette.primary
                designFont: Qt.font({ pixelSize: Math.round(38 * root.m), weight: Font.Bold })
            }
            // Shrinks only as far as its longest word needs, on however many lines.
            FittedText {
                objectName: "introductionText"
                text: root.introduction
                fitLines: 1000
                minimumScale: root.textFloor
                designFont: Qt.font({ pixelSize: Math.round(22 * root.m) })
                color: AppPalette.secondary
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2 + 4
                Layout.fillWidth: true
            }
        }

        // Camera permission.
        ColumnLayout {
            objectName: "permissionSection"
            visible: root.viewModel.needsCameraPermission
            spacing: 12
            Layout.fillWidth: true
            Label {
                text: L10n.tr("相机权限") + L10n.refresh
                font.pixelSize: Math.round(24 * root.m)
                font.weight: Font.DemiBold
            }
            HeadGamePermissionCard {
                status: root.permission
                statusText: root.viewModel.cameraPermissionMessage
                message: root.viewModel.cameraPermissionMessage
                statusColor: root.permissionBlocked ? AppPalette.red
                             : root.permission === "authorized" ? AppPalette.green : AppPalette.primary
                actionTitle: root.permissionBlocked ? "前往设置" : "授权使用相机"
                onRequestPermission: root.viewModel.requestCameraPermission()
                onOpenSettings: root.viewModel.openCameraPrivacySettings()
                Layout.fillWidth: true
            }
        }

        // Practice.
        ColumnLayout {
            objectName: "practiceSection"
            visible: root.viewModel.isInputReady || !root.tutorialNeedsInput
            spacing: 12
            Layout.fillWidth: true
            Rectangle {
                objectName: "guidePanel"
                visible: root.viewModel.isInputReady
                radius: 16
                color: AppPalette.controlBackground
                clip: true
                Layout.fillWidth: true
                Layout.preferredHeight: 220
                HeadGameAnimatedImage {
                    objectName: "tutorialAnimation"
                    readonly property string resourceName: root.animationName
                    anchors.centerIn: parent
                    width: 220
                    height: 220
                    source: root.viewModel.loadBundleImage(root.animationName, "gif", "images")
                }
            }
            ColumnLayout {
                objectName: "tutorialSection"
                visible: !root.viewModel.isTutorialComplete
                spacing: 12
                Layout.fillWidth: true
                Label {
                    text: L10n.tr("新手教学") + L10n.refresh
                    font.pixelSize: Math.round(24 * root.m)
                    font.weight: Font.DemiBold
                }
                Label {
                    objectName: "tutorialInstruction"
                    horizontalAlignment: Text.AlignLeft
                    text: root.viewModel.tutorialInstructionText
                    font.pixelSize: Math.round(22 * root.m)
                    color: AppPalette.secondary
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Repeater {
                    objectName: "tutorialSteps"
                    // By count, so the rows stay while the steps change: rows rebuilt on every change of
                    // the model (a new list each time) could be touched by the layout after their removal
                    // when the window was resized in between, which crashed.
                    model: root.viewModel.tutorialSteps.length
                    delegate: HeadGameTutorialStepRow {
                        required property int index
                        readonly property var step: root.viewModel.tutorialSteps[index] ?? ({})
                        title: step.title ?? ""
                        otherTitles: root.viewModel.tutorialSteps.map(other => other.title ?? "")
                        stepState: step.state ?? "pending"
                        availableWidth: column.width
                        Layout.fillWidth: true
                    }
                }
                Label {
                    objectName: "tutorialDetection"
                    horizontalAlignment: Text.AlignLeft
                    text: root.viewModel.detectionStatus
                    font.pixelSize: Math.round(20 * root.m)
                    color: AppPalette.secondary
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }

        // Actions.
        ColumnLayout {
            spacing: 12
            Layout.fillWidth: true
            Button {
                id: startButton
                objectName: "startButton"
                // The column gives it its width: one following its fitted title would feed back into the fit.
                implicitWidth: 0
                visible: root.viewModel.showsStartButton
                highlighted: true
                text: L10n.tr("开始练习") + L10n.refresh
                font.pixelSize: Math.round(20 * root.m)
                onClicked: root.viewModel.startGame()
                contentItem: FittedText {
                    text: startButton.text
                    minimumScale: root.textFloor
                    designFont: Qt.font({ family: startButton.font.family, pixelSize: Math.round(20 * root.m) })
                    color: startButton.highlighted ? startButton.palette.brightText : startButton.palette.buttonText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Layout.fillWidth: true
            }
            Button {
                id: reviewTutorialButton
                objectName: "reviewTutorialButton"
                // The column gives it its width: one following its fitted title would feed back into the fit.
                implicitWidth: 0
                visible: root.viewModel.isTutorialDone
                text: L10n.tr("重新查看新手教学") + L10n.refresh
                font.pixelSize: Math.round(17 * root.m)
                onClicked: root.viewModel.restartTutorial()
                contentItem: FittedText {
                    text: reviewTutorialButton.text
                    minimumScale: root.textFloor
                    designFont: Qt.font({ family: reviewTutorialButton.font.family, pixelSize: Math.round(17 * root.m) })
                    color: reviewTutorialButton.palette.buttonText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Layout.fillWidth: true
            }
            Label {
                objectName: "headControlHint"
                visible: root.viewModel.isTutorialComplete
                text: root.viewModel.headControlHintText
                font.pixelSize: Math.round(22 * root.m)
                color: AppPalette.secondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
