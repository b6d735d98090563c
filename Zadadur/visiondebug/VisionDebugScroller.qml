import QtQuick
import QtQuick.Controls
import Zadadur

// The frame of the diagnostics screens. Where the detail area is narrower than the screen's least width
// (a small window at a large display size), the screen keeps that width and scrolls sideways, starting at
// the reading side, as the monitoring screen does: the camera picture and the page stay side by side at
// a size worth looking at, and no control is squeezed out. Where it is too low for the column, the
// column keeps its height and scrolls up and down. Its content fills contentWidth × contentHeight.
Flickable {
    id: root

    property real leastWidth: 0
    property real leastHeight: 0

    contentWidth: Math.max(width, leastWidth)
    contentHeight: Math.max(height - (sideways.visible ? sideways.height : 0), leastHeight)
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width || contentHeight > height
    clip: true
    // Shown whenever the screen is wider than its room: that it scrolls sideways is otherwise invisible,
    // the controls looking merely cut at the window's edge.
    ScrollBar.horizontal: ScrollBar {
        id: sideways
        objectName: "sidewaysScrollBar"
        visible: root.contentWidth > root.width
        policy: visible ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
    ScrollBar.vertical: ScrollBar {
        policy: root.contentHeight > root.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }

    // Right-to-left languages start at the right end.
    function showReadingSide() {
        contentX = L10n.mirrored ? contentWidth - width : 0
    }
    onContentWidthChanged: showReadingSide()
    onWidthChanged: showReadingSide()
    Connections {
        target: L10n
        function onLanguageChanged() { root.showReadingSide() }
    }
}
