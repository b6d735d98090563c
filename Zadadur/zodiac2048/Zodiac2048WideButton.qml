import QtQuick
import QtQuick.Controls
import Zadadur

// The settings card's full-width button: symbol and title in ink on a light rounded plate.
Button {
    id: root

    // A lookup key.
    property string titleKey
    property string symbol
    // The titles of the buttons beside it, drawn at one size with its own.
    property var sharedTitles: []
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    text: L10n.tr(root.titleKey) + L10n.refresh
    implicitHeight: Math.max(60, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : 0.45
    font.pixelSize: Math.round(22 * root.m)

    contentItem: Zodiac2048WideButtonLabel {
        title: root.text
        symbol: root.symbol
        font: root.font
        availableWidth: root.availableWidth
        sharedTitles: root.sharedTitles
    }
    background: Rectangle {
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.6)
        border.color: DuvidizPalette.pine
        border.width: 1.5
    }
}
