import QtQuick
import QtQuick.Layouts
import Zadadur

// The frame of a period page: its three blocks (cards, trend chart, summary) stacked on the window
// background, 32 apart, each as wide as the page.
Rectangle {
    id: root

    default property alias blocks: column.data
    property int bottomPadding: 32

    color: AppPalette.windowBackground
    implicitHeight: column.implicitHeight + 8 + root.bottomPadding

    ColumnLayout {
        id: column
        y: 8
        width: root.width
        spacing: 32
    }
}
