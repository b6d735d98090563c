import QtQuick
import Zadadur

// A dialog's buttons at its trailing side, under each other where the dialog is too narrow for them side
// by side (the style's box would run them past the dialog). Their titles share one size through `titles`.
Item {
    default property alias buttons: buttonRow.data
    readonly property FitGroup titles: FitGroup {}
    implicitHeight: buttonRow.implicitHeight + 24

    StackingRow {
        id: buttonRow
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        width: Math.min(parent.width - 24, besideWidth)
        columnSpacing: 8
    }
}
