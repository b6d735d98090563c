import QtQuick
import QtQuick.Controls
import Zadadur

// The training-ball game's way in: the intro, then the four-corner tutorial until it has been completed
// once, then the game. The phase is this screen's own state and starts at the intro on every opening;
// each change of phase makes a fresh screen, and with it a fresh model. The game phase is final.
// Pushed onto the main window's stack; leaving pops it.
Item {
    id: root

    required property Game3DOnboardingServices services
    // The stored flag, read by whoever creates the screen.
    property bool tutorialCompleted: false
    // "intro", "tutorial" or "game".
    property string phase: "intro"
    readonly property string navigationTitle: "体感全身训练球"
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property Item currentScreen: phaseLoader.item

    // The tutorial and game screens; offscreen tests put stand-ins with the same signals in their place.
    property Component tutorialScreen: Component {
        Game3DTutorialView {
            id: tutorialView
            viewModel: root.services.makeTutorialModel(tutorialView)
            topInset: backButton.y + backButton.height
        }
    }
    property Component gameScreen: Component {
        Game3DGameView {
            id: gameView
            model: root.services.makeGameModel(gameView)
        }
    }

    signal dismissRequested()

    objectName: "game3DOnboardingView"

    // Screens are created for each opening and pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: root.services.deleteScreenLater(root)

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    // The flag is stored before the next phase shows.
    function setTutorialCompleted(completed, nextPhase) {
        root.tutorialCompleted = completed
        root.services.storeTutorialCompleted(completed)
        root.phase = nextPhase
    }

    Component {
        id: introScreen
        Game3DIntroView {
            services: root.services
            isTutorialCompleted: root.tutorialCompleted
            onStart: root.phase = root.tutorialCompleted ? "game" : "tutorial"
            onReset: {
                root.tutorialCompleted = false
                root.services.storeTutorialCompleted(false)
            }
        }
    }

    Loader {
        id: phaseLoader
        objectName: "phaseLoader"
        anchors.fill: parent
        // The intro scrolls below the back button, so that nothing scrolls under it.
        anchors.topMargin: root.phase === "intro" ? backButton.y + backButton.height : 0
        sourceComponent: root.phase === "tutorial" ? root.tutorialScreen
                       : root.phase === "game" ? root.gameScreen : introScreen
    }

    Connections {
        target: root.phase === "tutorial" ? phaseLoader.item : null
        ignoreUnknownSignals: true
        function onComplete() { root.setTutorialCompleted(true, "game") }
        function onReset() { root.setTutorialCompleted(false, "intro") }
    }

    Connections {
        target: root.phase === "game" ? phaseLoader.item : null
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismiss() }
    }

    // The game has its own close button.
    Button {
        id: backButton
        objectName: "backButton"
        visible: root.phase !== "game"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        font.pixelSize: Math.round(15 * root.m)
        text: L10n.tr("返回") + L10n.refresh
        onClicked: root.dismiss()
    }
}
