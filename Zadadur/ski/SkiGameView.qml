import QtQuick
import Zadadur

// The Ski game; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "体感滑雪"
}
