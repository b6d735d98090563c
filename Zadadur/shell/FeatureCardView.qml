import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The card of one training feature: artwork tile, title, description, tags and a chevron, side by side
// when the offered width allows it, stacked otherwise. Scales with the display point multiplier. Not
// interactive: the grid wraps it in a button.
Rectangle {
    id: root

    // {id, title, description, tags, iconKind, iconName}; texts are untranslated keys.
    property var feature: ({})
    property string style: "standard"
    property real availableWidth: 400

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property var metrics: ShellLayout.cardMetrics(style)
    readonly property bool sideBySide: ShellLayout.cardIsSideBySide(style, availableWidth, m)
    readonly property real iconSide: Math.round(metrics.iconSize * m)
    readonly property var tags: feature && feature.tags ? feature.tags : []
    readonly property color secondaryColor: palette.placeholderText
    readonly property color accent: palette.highlight

    function pt(size) { return Math.round(size * m) }

    implicitWidth: availableWidth
    implicitHeight: Math.max(metrics.minimumHeight, content.implicitHeight + 2 * metrics.padding)
    radius: metrics.cornerRadius
    color: palette.base
    border.width: 1
    border.color: Qt.rgba(secondaryColor.r, secondaryColor.g, secondaryColor.b, 0.1)

    component IconTile: Rectangle {
        objectName: "iconTile"
        readonly property bool training: root.feature.iconKind === "trainingAsset"
        implicitWidth: root.iconSide + 2 * root.metrics.iconPadding
        implicitHeight: implicitWidth
        radius: root.metrics.iconCornerRadius
        color: training ? "black" : Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.1)
        border.width: 0.5
        border.color: training ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.3)

        SymbolIcon {
            visible: root.feature.iconKind === "system"
            anchors.centerIn: parent
            width: root.iconSide
            height: root.iconSide
            name: visible ? root.feature.iconName : ""
            color: root.accent
        }
        Image {
            visible: root.feature.iconKind !== "system"
            anchors.centerIn: parent
            width: root.iconSide
            height: root.iconSide
            source: visible ? ShellCatalogue.imageUrl(root.feature.iconName) : ""
            sourceSize: Qt.size(root.iconSide * 2, root.iconSide * 2)
            fillMode: Image.PreserveAspectFit
        }
    }

    component Chevron: SymbolIcon {
        objectName: "cardChevron"
        // Points the way the layout reads.
        name: L10n.mirrored ? "chevron.left" : "chevron.right"
        color: root.secondaryColor
        implicitWidth: root.pt(18)
        implicitHeight: root.pt(18)
    }

    component TextColumn: ColumnLayout {
        spacing: root.metrics.textSpacing

        Label {
            objectName: "cardTitle"
            horizontalAlignment: Text.AlignLeft
            text: L10n.tr(root.feature.title || "") + L10n.refresh
            textFormat: Text.PlainText
            font.pixelSize: root.pt(20)
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "cardDescription"
            horizontalAlignment: Text.AlignLeft
            text: L10n.tr(root.feature.description || "") + L10n.refresh
            textFormat: Text.PlainText
            font.pixelSize: root.pt(18)
            color: root.secondaryColor
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        TagRow {
            objectName: "cardTags"
            visible: root.tags.length > 0
            tags: root.tags
            style: root.style
            Layout.fillWidth: true
        }
    }

    Loader {
        id: content
        objectName: "cardContent"
        x: root.metrics.padding
        // Centred vertically when the minimum height leaves room.
        y: Math.max(root.metrics.padding, (root.height - height) / 2)
        width: root.width - 2 * root.metrics.padding
        sourceComponent: root.sideBySide ? sideBySideLayout : stackedLayout
    }

    Component {
        id: sideBySideLayout
        RowLayout {
            objectName: "sideBySideLayout"
            spacing: root.metrics.mainSpacing
            IconTile { Layout.alignment: Qt.AlignTop }
            TextColumn {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.minimumWidth: 216 * root.m
                Layout.maximumWidth: 504 * root.m
            }
            Item { Layout.fillWidth: true }
            Chevron { Layout.alignment: Qt.AlignTop }
        }
    }

    Component {
        id: stackedLayout
        ColumnLayout {
            objectName: "stackedLayout"
            spacing: root.metrics.mainSpacing
            RowLayout {
                Layout.fillWidth: true
                IconTile {}
                Item { Layout.fillWidth: true }
                Chevron {}
            }
            TextColumn {
                Layout.fillWidth: true
                Layout.maximumWidth: 504 * root.m
            }
        }
    }
}
