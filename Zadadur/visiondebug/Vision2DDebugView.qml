import QtQuick
import Zadadur

// The 2D skeleton diagnostics screen; a placeholder until the diagnostics exist.
GamePlaceholderScreen {
    titleKey: "2D Vision 调试"
}
