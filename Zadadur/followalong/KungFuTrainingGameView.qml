import QtQuick
import Zadadur

// The root screen of the Kung Fu game: its level picker.
FollowAlongLevelPicker {
    id: picker
    titleKey: "Kung Fu（功夫）"
    gameScreen: Component {
        KungFuGameView {
            viewModel: picker.heldGameModel
            onExit: picker.viewModel.exitGame()
        }
    }
}
