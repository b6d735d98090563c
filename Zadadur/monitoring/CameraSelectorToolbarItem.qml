import QtQuick
import QtQuick.Controls
import Zadadur

// The camera picker as a game screen puts it into its toolbar content (see MainWindow's toolbar slot).
// It asks for a fresh camera list once each time its screen becomes the active screen of its stack, and
// once when it appears for a screen outside any stack; never on a mere redraw.
CameraSelectorMenu {
    id: root

    // The screen whose toolbar shows this item, by the screen's id (an id other than "screen": inside
    // this item that name is this property).
    property Item screen

    objectName: "game-camera-selector"
    isToolbarItem: true
    refreshTitle: "刷新摄像头列表"

    Connections {
        target: root.screen ? root.screen.StackView : null
        function onActivated() { root.refresh() }
    }
    // The slot may make this item after its screen has already become active.
    Component.onCompleted: {
        if (!root.screen || !root.screen.StackView.view || root.screen.StackView.status === StackView.Active)
            root.refresh()
    }
}
