import QtQuick
import Zadadur

// The screen on which one Dance level is played.
FollowAlongGameView {
    permissionMessage: "Dance 视频跟练需要使用相机识别全身动作。"
}
