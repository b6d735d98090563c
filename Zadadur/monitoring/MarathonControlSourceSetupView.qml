import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The full-window step in which the user chooses the camera or the earbuds: a large title, a camera card
// and an earbuds card, and a footer line. Every text is the caller's (lookup keys) and every click goes
// back to the caller; the cards stand side by side when both fit at full width, else one above the other.
// A game screen that shows the step over itself asks for a back button, since the step hides its own.
Rectangle {
    id: root

    property string title
    property string footerText
    property string cameraTitle
    property string cameraSubtitle
    property string cameraButtonTitle
    property string airPodsTitle
    property string airPodsSubtitle
    property string airPodsButtonTitle
    property bool showsBackButton: false

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property real cardWidth: MotionSetupRules.setupCardWidth(width, m)
    readonly property bool sideBySide: MotionSetupRules.setupCardsSideBySide(width, m)

    signal chooseCamera()
    signal chooseAirPods()
    signal back()

    color: AppPalette.windowBackground

    ScrollView {
        id: scroll
        objectName: "setupScroll"
        anchors.fill: parent
        // Below the back button, so that nothing scrolls under it.
        anchors.topMargin: root.showsBackButton ? backButton.y + backButton.height : 0
        contentWidth: availableWidth
        // Drawn at rest wherever it scrolls, so that the column shows that it goes on.
        ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 28

            // A word longer than the column shrinks (to the 1× floor) rather than breaking.
            FittedText {
                objectName: "setupTitle"
                text: L10n.tr(root.title) + L10n.refresh
                textFormat: Text.PlainText
                designFont: Qt.font({ pixelSize: Math.round(38 * root.m), weight: Font.Bold })
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                fitLines: 2
                color: AppPalette.primary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.leftMargin: 36
                Layout.rightMargin: 36
                // 28 of padding and a further 72 above the title, from the top of the step.
                Layout.topMargin: Math.max(28, 100 - scroll.anchors.topMargin)
            }

            // The two cards as tall as the taller, side by side or one above the other.
            GridLayout {
                objectName: "setupCards"
                readonly property real cardHeight: Math.max(cameraCard.implicitHeight, airPodsCard.implicitHeight)
                flow: root.sideBySide ? GridLayout.LeftToRight : GridLayout.TopToBottom
                columns: root.sideBySide ? 2 : 1
                rows: root.sideBySide ? 1 : 2
                columnSpacing: 24
                rowSpacing: 18
                Layout.alignment: Qt.AlignHCenter

                MarathonSetupChoiceCard {
                    id: cameraCard
                    objectName: "setupCameraCard"
                    title: root.cameraTitle
                    subtitle: root.cameraSubtitle
                    buttonTitle: root.cameraButtonTitle
                    primaryImage: "MarathonSetupCamera"
                    secondaryImage: "MarathonSetupFullBody"
                    Layout.preferredWidth: root.cardWidth
                    Layout.preferredHeight: parent.cardHeight
                    onClicked: root.chooseCamera()
                }
                MarathonSetupChoiceCard {
                    id: airPodsCard
                    objectName: "setupAirPodsCard"
                    title: root.airPodsTitle
                    subtitle: root.airPodsSubtitle
                    buttonTitle: root.airPodsButtonTitle
                    primaryImage: "MarathonSetupAirPods"
                    Layout.preferredWidth: root.cardWidth
                    Layout.preferredHeight: parent.cardHeight
                    onClicked: root.chooseAirPods()
                }
            }

            // Wraps freely; only a word wider than the column shrinks it.
            FittedText {
                objectName: "setupFooter"
                text: L10n.tr(root.footerText) + L10n.refresh
                textFormat: Text.PlainText
                designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.Medium })
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                fitLines: 20
                color: AppPalette.secondary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.leftMargin: 36
                Layout.rightMargin: 36
                Layout.bottomMargin: 28
            }
        }
    }

    SetupBackButton {
        id: backButton
        visible: root.showsBackButton
        onClicked: root.back()
    }
}
