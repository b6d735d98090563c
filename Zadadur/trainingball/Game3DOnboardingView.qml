import QtQuick
import Zadadur

// The training-ball entry screen; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "体感全身训练球"

    // Read from "Game3DOnboarding.TutorialCompleted" by whoever creates the screen.
    property bool tutorialCompleted: false
}
