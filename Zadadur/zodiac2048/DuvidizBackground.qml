import QtQuick
import Zadadur

// The paper-coloured ground of the zodiac 2048 screens.
Rectangle {
    color: DuvidizPalette.paper
}
