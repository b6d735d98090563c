import QtQuick
import Zadadur

// The root screen of the Work out game: its level picker.
FollowAlongLevelPicker {
    id: picker
    titleKey: "Work out（健身）"
    gameScreen: Component {
        WorkoutGameView {
            viewModel: picker.heldGameModel
            onExit: picker.viewModel.exitGame()
        }
    }
}
