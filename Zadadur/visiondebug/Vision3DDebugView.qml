import QtQuick
import Zadadur

// The 3D skeleton diagnostics screen; a placeholder until the diagnostics exist.
GamePlaceholderScreen {
    titleKey: "3D Vision 调试"
}
