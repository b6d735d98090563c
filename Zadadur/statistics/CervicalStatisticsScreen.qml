import QtQuick
import Zadadur

// The session statistics screen; a placeholder until the statistics exist.
GamePlaceholderScreen {
    titleKey: "姿态统计"
    showsBackButton: false
}
