import QtQuick
import Zadadur

// The root screen of the Dance game: its level picker.
FollowAlongLevelPicker {
    id: picker
    titleKey: "Dance（视频跟练）"
    gameScreen: Component {
        DanceGameView {
            viewModel: picker.heldGameModel
            onExit: picker.viewModel.exitGame()
        }
    }
}
