import QtQuick
import Zadadur

// The screen on which one Kung Fu level is played.
FollowAlongGameView {
    permissionMessage: "Kung Fu 视频跟练需要使用相机识别全身动作。"
}
