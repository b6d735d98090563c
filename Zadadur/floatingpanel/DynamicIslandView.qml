import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects as Effects
import Zadadur

// The floating panel's content: the black pill with the posture picture, or the card with the picture,
// title, headline, status line, the reason sessions are not being stored (if so) and three round
// buttons. Everything comes from `manager` (the panel's manager, or in tests a subclass of it). Sizes
// are fixed points: the panel is outside the main window and does not scale with it.
Item {
    id: root

    // The panel is a window of its own, outside the main window's mirroring: it reads from the right in
    // a right-to-left language as well.
    LayoutMirroring.enabled: L10n.mirrored
    LayoutMirroring.childrenInherit: true

    required property DynamicIslandManager manager
    // The transparent margin the window leaves for the shadow at the sides and below; 0 for none.
    property int shadowMargin: 0

    readonly property bool expanded: manager.isExpanded
    readonly property bool monitoring: manager.isMonitoring
    readonly property bool animates: manager.animatesExpansion

    // Expanded and compact layout quantities.
    readonly property real outerWidth: expanded ? 364 : 160
    // The storage issue takes up to two lines of its own: the card grows by 30 then, as its window does.
    readonly property bool showsStorageIssue: expanded && manager.sessionStorageIssueText.length > 0
    readonly property real outerHeight: expanded ? (showsStorageIssue ? 166 : 136) : 36
    readonly property real earSide: expanded ? 22 : 14
    readonly property real bodyWidth: outerWidth - 2 * earSide
    readonly property real horizontalPadding: expanded ? 18 : 14
    readonly property real verticalPadding: expanded ? 14 : 7
    readonly property real bottomRadius: expanded ? 30 : 18
    readonly property real pictureSide: expanded ? 36 : 22

    readonly property color islandColor: Qt.rgba(0.05, 0.05, 0.08, 1)
    readonly property color playTint: Qt.rgba(0.4, 0.85, 0.55, 1)
    readonly property color stopTint: Qt.rgba(1.0, 0.58, 0.36, 1)

    implicitWidth: outerWidth
    implicitHeight: outerHeight

    // The window's own shadow, which the desktop does not draw (see DynamicIslandPanel), behind the
    // island and within the margin. (Qualified: the effects have a LinearGradient of their own.)
    Loader {
        objectName: "islandShadow"
        active: root.shadowMargin > 0
        anchors.fill: island
        sourceComponent: Effects.DropShadow {
            source: island
            transparentBorder: true
            verticalOffset: 3
            radius: root.shadowMargin - 4
            samples: 2 * radius + 1
            color: Qt.rgba(0, 0, 0, 0.45)
        }
    }

    Row {
        id: island
        objectName: "island"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        CornerEar {
            objectName: "leftEar"
            width: root.earSide
            height: root.earSide
            fillColor: root.islandColor
            // The row mirrors: the ear that stands on the right turns to face the body.
            transform: Scale { origin.x: root.earSide / 2; xScale: L10n.mirrored ? -1 : 1 }
        }

        Item {
            id: body
            objectName: "islandBody"
            width: root.bodyWidth
            height: root.outerHeight

            Behavior on width {
                enabled: root.animates
                NumberAnimation { duration: 340; easing.type: Easing.OutBack; easing.overshoot: 0.4 }
            }
            Behavior on height {
                enabled: root.animates
                NumberAnimation { duration: 340; easing.type: Easing.OutBack; easing.overshoot: 0.4 }
            }

            Shape {
                anchors.fill: parent
                layer.enabled: true
                layer.samples: 4
                ShapePath {
                    id: bodyPath
                    readonly property real w: body.width
                    readonly property real h: body.height
                    readonly property real rr: Math.min(root.bottomRadius, w / 2, h)
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 0; y1: 0; x2: 0; y2: bodyPath.h
                        GradientStop { position: 0; color: root.islandColor }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.98) }
                    }
                    startX: 0
                    startY: 0
                    PathLine { x: bodyPath.w; y: 0 }
                    PathLine { x: bodyPath.w; y: bodyPath.h - bodyPath.rr }
                    PathArc { x: bodyPath.w - bodyPath.rr; y: bodyPath.h; radiusX: bodyPath.rr; radiusY: bodyPath.rr }
                    PathLine { x: bodyPath.rr; y: bodyPath.h }
                    PathArc { x: 0; y: bodyPath.h - bodyPath.rr; radiusX: bodyPath.rr; radiusY: bodyPath.rr }
                    PathLine { x: 0; y: 0 }
                }
            }

            // The pill: the posture picture alone.
            PosturePicture {
                objectName: "islandPill"
                visible: !root.expanded
                anchors.centerIn: parent
                side: 22
                assetName: root.manager.poseAssetName
            }

            Column {
                id: card
                objectName: "islandCard"
                visible: root.expanded
                x: root.horizontalPadding
                width: parent.width - 2 * root.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                // Enters with a fade and a move from the top edge.
                opacity: root.expanded ? 1 : 0
                transform: Translate {
                    y: root.expanded ? 0 : -12
                    Behavior on y { enabled: root.animates; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                }
                Behavior on opacity { enabled: root.animates; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

                Row {
                    width: parent.width
                    spacing: 12

                    PosturePicture {
                        objectName: "islandPicture"
                        anchors.verticalCenter: parent.verticalCenter
                        side: 36
                        assetName: root.manager.poseAssetName
                    }

                    Column {
                        width: parent.width - 36 - 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        // One line each in a card of fixed height (the status line two): a longer
                        // translation shrinks to 70 % of its size before it wraps.
                        FittedText {
                            objectName: "islandTitle"
                            visible: root.monitoring && text.length > 0
                            text: root.manager.titleKey.length > 0
                                  ? L10n.tr(root.manager.titleKey) + L10n.refresh : ""
                            // Spacing the letters apart would break the joins of Arabic and the
                            // headline of Devanagari.
                            designFont: Qt.font({ pixelSize: 10, weight: Font.DemiBold,
                                                  letterSpacing: ["ar", "hi"].includes(L10n.languageId) ? 0 : 1.2 })
                            color: Qt.rgba(1, 1, 1, 0.58)
                            width: parent.width
                        }
                        FittedText {
                            objectName: "islandHeadline"
                            text: root.manager.headlineIsProductName ? root.manager.headlineKey
                                  : L10n.tr(root.manager.headlineKey) + L10n.refresh
                            designFont: Qt.font({ pixelSize: 17, bold: true })
                            color: "white"
                            width: parent.width
                        }
                        FittedText {
                            objectName: "islandStatus"
                            text: L10n.tr(root.manager.statusTextKey) + L10n.refresh
                            designFont: Qt.font({ pixelSize: 12, weight: Font.Medium })
                            // A second line keeps the advice readable; the card has room for it.
                            fitLines: 2
                            color: Qt.rgba(1, 1, 1, 0.74)
                            width: parent.width
                        }
                        // Two lines, shrunk to fit them; the database's own message at its end can be
                        // of any length and is cut if it must be.
                        FittedText {
                            objectName: "islandStorageIssue"
                            visible: text.length > 0
                            text: root.manager.sessionStorageIssueText
                            textFormat: Text.PlainText
                            designFont: Qt.font({ pixelSize: 11 })
                            fitLines: 2
                            color: root.stopTint
                            width: parent.width
                            elide: Text.ElideRight
                            maximumLineCount: 2
                        }
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14

                    IslandIconButton {
                        objectName: "islandToggleButton"
                        systemName: root.monitoring ? "stop.fill" : "play.fill"
                        tint: root.monitoring ? root.stopTint : root.playTint
                        onClicked: root.manager.toggleMonitoring()
                    }
                    IslandIconButton {
                        objectName: "islandStatisticsButton"
                        systemName: "chart.bar.fill"
                        onClicked: root.manager.showStatistics()
                    }
                    IslandIconButton {
                        objectName: "islandMainWindowButton"
                        systemName: "gearshape.fill"
                        onClicked: root.manager.revealMainWindow()
                    }
                }
            }
        }

        CornerEar {
            objectName: "rightEar"
            width: root.earSide
            height: root.earSide
            fillColor: root.islandColor
            transform: Scale { origin.x: root.earSide / 2; xScale: L10n.mirrored ? 1 : -1 }
        }
    }
}
