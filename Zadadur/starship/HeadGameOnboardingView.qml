import QtQuick
import Zadadur

// The Starship game's onboarding screen; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "头控星舰"
}
