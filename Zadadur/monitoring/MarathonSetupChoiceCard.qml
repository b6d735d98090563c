import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One clickable card of the control-source step: a small picture, the title, a large illustration, the
// subtitle and a green bar that reads like a button. A click anywhere on the card emits clicked(). The
// caller sets the card's width; it is at least 500 points high.
AbstractButton {
    id: root

    // Lookup keys.
    property string title
    property string subtitle
    property string buttonTitle
    // Image names of resources/images; without a secondary image the primary one is the illustration too.
    property string primaryImage
    property string secondaryImage
    readonly property string illustrationImage: secondaryImage.length > 0 ? secondaryImage : primaryImage
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    padding: 24
    implicitWidth: 420
    implicitHeight: Math.max(500, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: titleLabel.text
    Accessible.description: subtitleLabel.text

    background: SetupCardBackground {}

    // The column sits in the middle of a card made taller than it.
    contentItem: Item {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Image {
                objectName: "cardPrimaryImage"
                source: root.primaryImage.length > 0 ? ShellCatalogue.imageUrl(root.primaryImage) : ""
                fillMode: Image.PreserveAspectFit
                // Sharp on a doubled display; never from the item's own size, which depends on it.
                sourceSize: Qt.size(Math.round(224 * root.m), Math.round(176 * root.m))
                Layout.preferredWidth: Math.round(112 * root.m)
                Layout.preferredHeight: Math.round(88 * root.m)
                Layout.alignment: Qt.AlignHCenter
            }
            FittedText {
                id: titleLabel
                objectName: "cardTitle"
                text: L10n.tr(root.title) + L10n.refresh
                textFormat: Text.PlainText
                designFont: Qt.font({ pixelSize: Math.round(24 * root.m), weight: Font.Bold })
                // A word longer than the card at the larger display sizes shrinks to the 1× floor.
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                fitLines: 2
                color: AppPalette.primary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredWidth: 0
            }
            Image {
                objectName: "cardIllustration"
                source: root.illustrationImage.length > 0 ? ShellCatalogue.imageUrl(root.illustrationImage) : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.height: 380
                Layout.fillWidth: true
                Layout.preferredHeight: 190
            }
            // Wraps freely; only a word wider than the card shrinks it.
            FittedText {
                id: subtitleLabel
                objectName: "cardSubtitle"
                text: L10n.tr(root.subtitle) + L10n.refresh
                textFormat: Text.PlainText
                designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.Medium })
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                fitLines: 20
                color: AppPalette.secondary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredWidth: 0
            }
            // Part of the card's one button, not a button of its own.
            Rectangle {
                objectName: "cardButtonBar"
                color: AppPalette.setupAccentGreen
                radius: 7
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(60, barLabel.implicitHeight + 16)

                Label {
                    id: barLabel
                    objectName: "cardButtonTitle"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    text: L10n.tr(root.buttonTitle) + L10n.refresh
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(20 * root.m)
                    font.weight: Font.Bold
                    color: "white"
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
