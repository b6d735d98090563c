import QtQuick
import QtQuick.Controls
import Zadadur

// A screen's content kept at least `leastWidth` × `leastHeight` (the game screens' layers over their page,
// the diagnostics screens' column): where the frame is smaller (the main window at its minimum size at a
// large display size), the content keeps that size and scrolls, starting at the reading side, with a
// scroll bar shown each way it scrolls for as long as it does, since the content otherwise merely looks
// cut at the window's edge. The bars stand beside the scrolling view, never over it, so no content ever
// lies under one. The content goes inside and lays itself out over `parent`, the room the frame gives it.
Item {
    id: frame

    property real leastWidth: 0
    property real leastHeight: 0
    // Opens at the side where reading ends instead, for content whose first sight stands there.
    property bool opensAtTrailingSide: false
    default property alias content: room.data

    readonly property bool scrollsSideways: scrolling.sidewaysNeeded
    readonly property bool scrollsUpright: scrolling.uprightNeeded
    // The part of the content in sight at a time.
    readonly property real shownWidth: view.width
    readonly property real shownHeight: view.height

    // A bar one way takes room the other way, which may then be too short as well. Decided on a later
    // turn: a bar changes the content's width, and with it the least height of content that wraps, which
    // the content's layouts would otherwise have to take up in the middle of laying themselves out.
    QtObject {
        id: scrolling
        property bool sidewaysNeeded: false
        property bool uprightNeeded: false
        function decide() {
            sidewaysNeeded = frame.leastWidth > frame.width
                       || (frame.leastHeight > frame.height && frame.leastWidth > frame.width - upright.width)
            uprightNeeded = frame.leastHeight > frame.height
                      || (frame.leastWidth > frame.width && frame.leastHeight > frame.height - sideways.height)
        }
    }
    onLeastWidthChanged: Qt.callLater(scrolling.decide)
    onLeastHeightChanged: Qt.callLater(scrolling.decide)
    onWidthChanged: Qt.callLater(scrolling.decide)
    onHeightChanged: Qt.callLater(scrolling.decide)
    Component.onCompleted: scrolling.decide()
    onOpensAtTrailingSideChanged: view.showReadingSide()

    Flickable {
        id: view
        objectName: "scrollingFrameView"
        // Mirrored layouts put it on the right, the upright bar on its left.
        anchors.left: parent.left
        anchors.top: parent.top
        width: frame.width - (frame.scrollsUpright ? upright.width : 0)
        height: frame.height - (frame.scrollsSideways ? sideways.height : 0)
        contentWidth: room.width
        contentHeight: room.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: frame.scrollsSideways || frame.scrollsUpright
        clip: interactive
        ScrollBar.horizontal: sideways
        ScrollBar.vertical: upright

        // Right-to-left languages start at the right end (the left one where opening at the trailing side).
        function showReadingSide() {
            contentX = L10n.mirrored !== frame.opensAtTrailingSide ? contentWidth - width : 0
        }
        onContentWidthChanged: showReadingSide()
        onWidthChanged: showReadingSide()
        Connections {
            target: L10n
            function onLanguageChanged() { view.showReadingSide() }
        }

        Item {
            id: room
            width: Math.max(view.width, frame.leastWidth)
            height: Math.max(view.height, frame.leastHeight)
        }
    }

    ScrollBar {
        id: sideways
        objectName: "sidewaysScrollBar"
        anchors.left: view.left
        anchors.top: view.bottom
        width: view.width
        orientation: Qt.Horizontal
        policy: frame.scrollsSideways ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
    ScrollBar {
        id: upright
        objectName: "uprightScrollBar"
        anchors.left: view.right
        anchors.top: view.top
        height: view.height
        orientation: Qt.Vertical
        policy: frame.scrollsUpright ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
}
