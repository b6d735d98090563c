import QtQuick
import Zadadur

// The screen on which one Work out level is played.
FollowAlongGameView {
    permissionMessage: "Work out 视频跟练需要使用相机识别全身动作。"
}
