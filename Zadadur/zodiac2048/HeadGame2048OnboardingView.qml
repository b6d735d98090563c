import QtQuick
import QtQuick.Controls
import Zadadur

// The way into zodiac 2048: the onboarding's stages (input, earbuds calibration, the description with
// the camera permission, the head-turn guide, the tutorial and the start) until the model launches the
// game; in that same turn the screen swaps itself for the game over the model the onboarding handed
// over, for the rest of its life. The game's back and exit pop the whole screen. Pushed onto the main
// window's stack; the removal turns camera and earbuds off before the screen goes.
Item {
    id: root

    required property HeadGame2048OnboardingViewModel viewModel
    readonly property HeadControlled2048GameViewModel game: root.viewModel.game
    readonly property bool shouldStartGame: root.game !== null
    readonly property Item gameView: gameLoader.item
    readonly property string navigationTitle: "合成十二生肖"

    signal dismissRequested()

    objectName: "headGame2048OnboardingView"

    // Screens are created for each opening and pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: {
        if (root.game)
            root.game.stop()
        else
            root.viewModel.tearDownInputs()
        root.destroy()
    }

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    // The guide animation for a direction (a HeadDirection raw value).
    function guideName(direction) {
        switch (direction) {
        case "Left": return "LookLeft"
        case "Right": return "LookRight"
        case "Up": return "LookUp"
        default: return "LookDown"
        }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive && !root.shouldStartGame)
                root.viewModel.recheckAirPodsPermissions()
        }
    }

    Component.onCompleted: root.viewModel.resetForAppear()

    HeadGameOnboardingStages {
        anchors.fill: parent
        viewModel: root.viewModel
        launched: root.shouldStartGame
        onBackRequested: root.dismiss()
        page: HeadGameIntroductionPage {
            viewModel: root.viewModel
            title: "合成十二生肖"
            introduction: root.viewModel.descriptionText() + L10n.refresh
            animationName: root.guideName(root.viewModel.guideDirection)
            tutorialNeedsInput: false
        }
    }

    Loader {
        id: gameLoader
        objectName: "zodiacGameLoader"
        anchors.fill: parent
        active: root.shouldStartGame
        sourceComponent: HeadControlled2048GameView {
            viewModel: root.game
            cameraPreviewWidth: 360
            onDismissRequested: root.dismiss()
        }
    }
}
