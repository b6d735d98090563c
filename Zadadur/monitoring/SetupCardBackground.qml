import QtQuick
import Zadadur

// The card look of the set-up screens: a light fill (a faint white in the dark appearance) with a
// 1-point border, corner radius 8.
Rectangle {
    radius: 8
    color: AppPalette.setupCardFill
    border.width: 1
    border.color: AppPalette.setupCardBorder
}
