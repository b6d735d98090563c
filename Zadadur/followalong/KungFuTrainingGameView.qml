import QtQuick
import Zadadur

// The Kung Fu follow-along level picker; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "Kung Fu（功夫）"
}
