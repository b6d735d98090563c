import QtQuick
import Zadadur

// The Work out follow-along level picker; a placeholder until the game exists.
GamePlaceholderScreen {
    titleKey: "Work out（健身）"
}
