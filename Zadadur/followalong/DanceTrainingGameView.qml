import QtQuick
import Zadadur

// The Dance follow-along level picker; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "Dance（视频跟练）"
}
