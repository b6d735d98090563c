import QtQuick
import Zadadur

// The Zodiac 2048 game's onboarding screen; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "合成十二生肖"
}
