import QtQuick
import Zadadur

// The Marathon runner game; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "zavir"
}
