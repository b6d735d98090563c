import QtQuick
import Zadadur

// Two faint bamboo stalks at the left and right edges, behind the content; they take no clicks.
Item {
    id: root

    // Segment heights in points, top to bottom.
    property var segments: []

    Accessible.ignored: true
    opacity: 0.35
    enabled: false

    component Stalk: Column {
        spacing: 3

        Repeater {
            model: root.segments

            Item {
                required property real modelData

                // The light falls from the same side whichever way the language reads.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                width: 20
                height: modelData

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: parent.height
                    radius: 4
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(0.45, 0.65, 0.35, 1) }
                        GradientStop { position: 1; color: Qt.rgba(0.31, 0.49, 0.28, 1) }
                    }

                    // A light edge at the left, a shadow edge at the right.
                    Rectangle {
                        width: 4
                        height: parent.height
                        color: Qt.rgba(1, 1, 1, 0.2)
                    }
                    Rectangle {
                        anchors.right: parent.right
                        width: 2
                        height: parent.height
                        color: Qt.rgba(0, 0, 0, 0.1)
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: 20
                    height: 2
                    radius: 1
                    color: Qt.rgba(0.28, 0.38, 0.25, 1)
                }
            }
        }
    }

    Stalk {
        objectName: "bambooLeftStalk"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }
    Stalk {
        objectName: "bambooRightStalk"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }
}
