import QtQuick
import QtQuick.Controls
import Zadadur

// The score capsule of a follow-along screen: green and grown for 0.2 s after every change of the score.
Label {
    id: root

    property int score: 0
    property bool pulse: false
    property bool shown: false
    readonly property real pulseScale: 1.15
    // The width it may take while pulsing, as a share of its own: the spring overshoots the pulse.
    readonly property real pulseRoom: 1.2

    objectName: "scorePill"
    text: L10n.format("Score: %lld", [root.score]) + L10n.refresh
    textFormat: Text.PlainText
    color: root.pulse ? "#34c759" : "white"
    font.pixelSize: 24
    font.bold: true
    font.family: "monospace"
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    scale: root.pulse ? root.pulseScale : 1
    background: Rectangle {
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    Behavior on scale {
        SpringAnimation { spring: 5; damping: 0.5 }
    }

    Component.onCompleted: root.shown = true
    onScoreChanged: {
        if (!root.shown)
            return
        root.pulse = true
        pulseClear.schedule()
    }

    FollowAlongDelayedClear {
        id: pulseClear
        delay: 200
        onDue: root.pulse = false
    }
}
