import QtQuick
import QtQuick.Controls
import Zadadur

// A switch tinted with the set-up screens' green, the same in every control style.
Switch {
    id: control

    padding: 0
    spacing: 0
    // The track alone: the label is the caller's.
    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 26
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? AppPalette.setupAccentGreen : AppPalette.withOpacity(AppPalette.gray, 0.45)
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            // On is towards the end of the reading direction.
            x: control.checked !== control.mirrored ? parent.width - width - 2 : 2
            y: 2
            width: parent.height - 4
            height: width
            radius: width / 2
            color: "white"
            border.width: 0.5
            border.color: Qt.rgba(0, 0, 0, 0.15)

            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }
    }
    contentItem: Item {}
}
