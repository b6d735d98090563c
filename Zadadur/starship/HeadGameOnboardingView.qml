import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The way into Starship: the page of the onboarding stage (control choice, earbuds calibration, the
// introduction with tutorial and start) until the model asks for the game; then the same screen shows
// the game over the model the onboarding hands over. Launching is one way. Pushed onto the main
// window's stack; leaving pops it, and the removal turns camera and earbuds off before the screen goes.
Item {
    id: root

    required property StarshipOnboardingViewModel viewModel
    // The game's page view; offscreen tests, which have no web engine, pass a plain item.
    property Component gameSceneComponent: null
    readonly property HeadControlledGameViewModel game: root.viewModel.launchedGame
    readonly property bool shouldLaunchGame: root.game !== null
    readonly property Item gameView: gameLoader.item
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property string navigationTitle: "头控星舰"
    // The game's camera menu once it runs, else the onboarding's.
    readonly property Component toolbarContent: root.gameView ? root.gameView.toolbarContent : onboardingToolbar

    signal dismissRequested()

    objectName: "headGameOnboardingView"

    // Screens are created for each opening and pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: {
        if (root.game)
            root.game.stopSession()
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

    // The name of the head-turn animation for a direction (a HeadDirection raw value).
    function animationName(direction) {
        switch (direction) {
        case "Left": return "LookLeft"
        case "Right": return "LookRight"
        case "Down": return "LookDown"
        default: return "LookUp"
        }
    }

    Component {
        id: onboardingToolbar
        CameraSelectorToolbarItem {
            screen: root
            availableCameras: root.viewModel.availableCameras
            selectedCamera: root.viewModel.selectedCamera
            onSelect: cameraID => root.viewModel.selectCameraByID(cameraID)
            onRefresh: root.viewModel.refreshCameras()
        }
    }

    Connections {
        target: root.viewModel
        function onGameStartRequested() { root.viewModel.launch(false) }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive && !root.shouldLaunchGame)
                root.viewModel.recheckAirPodsPermissions()
        }
    }

    Component.onCompleted: root.viewModel.resetForAppear()

    // The onboarding content.
    HeadGameOnboardingStages {
        id: stages
        // The stages' way back, at the leading corner of the row the keyboard button ends.
        readonly property Item backButton: {
            for (let i = 0; i < stages.children.length; ++i) {
                if (stages.children[i].objectName === "backButton")
                    return stages.children[i]
            }
            return null
        }
        anchors.fill: parent
        viewModel: root.viewModel
        launched: root.shouldLaunchGame
        actionsHeight: keyboardButton.height
        onBackRequested: root.dismiss()
        page: HeadGameIntroductionPage {
            viewModel: root.viewModel
            animationName: root.animationName(root.viewModel.currentTutorialDirection)
            introduction: root.viewModel.introductionText() + L10n.refresh
        }

        Button {
            id: keyboardButton
            objectName: "keyboardDebugButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            // Beside the way back in a narrow screen at the larger display sizes: its title shrinks to the
            // room between the two.
            width: Math.min(implicitWidth, parent.width - 3 * anchors.margins
                                           - (stages.backButton ? stages.backButton.width : 0))
            contentItem: SymbolLabel {
                symbolName: "keyboard"
                text: L10n.tr("键盘调试") + L10n.refresh
                pointSize: 15
            }
            onClicked: root.viewModel.launch(true)
        }
    }

    Loader {
        id: gameLoader
        objectName: "headGameLoader"
        anchors.fill: parent
        active: root.shouldLaunchGame
        sourceComponent: root.gameSceneComponent ? testGame : liveGame
    }

    Component {
        id: liveGame
        HeadControlledGameView {
            viewModel: root.game
            onDismissRequested: root.dismiss()
        }
    }
    Component {
        id: testGame
        HeadControlledGameView {
            viewModel: root.game
            sceneComponent: root.gameSceneComponent
            onDismissRequested: root.dismiss()
        }
    }
}
