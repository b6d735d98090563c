import QtQuick
import QtQuick.Controls
import Zadadur

// The layers of a game screen drawn over its page (head-up display, controls, cards), kept at least
// `leastWidth` × `leastHeight`: where the screen is smaller (the main window at its minimum size at a large
// display size), they keep that size and scroll, starting at the reading side, with the scroll bars shown
// for as long as they do, since a card otherwise merely looks cut at the window's edge. The content goes
// inside and lays itself out over `parent`, the frame's full size.
Flickable {
    id: frame

    property real leastWidth: 0
    property real leastHeight: 0
    default property alias content: layers.data

    contentWidth: Math.max(width, leastWidth)
    contentHeight: Math.max(height, leastHeight)
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width || contentHeight > height
    clip: interactive
    ScrollBar.horizontal: ScrollBar {
        id: sideways
        policy: frame.contentWidth > frame.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
    ScrollBar.vertical: ScrollBar {
        id: upright
        policy: frame.contentHeight > frame.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    // Right-to-left languages start at the right end.
    function showReadingSide() {
        contentX = L10n.mirrored ? contentWidth - width : 0
    }
    onContentWidthChanged: showReadingSide()
    onWidthChanged: showReadingSide()
    Connections {
        target: L10n
        function onLanguageChanged() { frame.showReadingSide() }
    }

    Item {
        id: layers
        // Clear of the scroll bars, which would otherwise cover the content's edge.
        width: frame.contentWidth - (upright.policy === ScrollBar.AlwaysOn ? upright.width : 0)
        height: frame.contentHeight - (sideways.policy === ScrollBar.AlwaysOn ? sideways.height : 0)
    }
}
