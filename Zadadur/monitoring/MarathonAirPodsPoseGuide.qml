import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One pose guide of the earbuds calibration step: a square picture of a head pose and its caption, on
// the set-up card look. The caller sets the width.
Control {
    id: root

    // An image name of resources/images.
    property string assetName
    // A lookup key.
    property string title
    // The guides side by side draw their captions at one size.
    property FitGroup fitGroup: null
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    padding: 10
    implicitWidth: 160

    background: SetupCardBackground {}

    contentItem: ColumnLayout {
        spacing: 10

        Image {
            objectName: "guideImage"
            source: root.assetName.length > 0 ? ShellCatalogue.imageUrl(root.assetName) : ""
            fillMode: Image.PreserveAspectFit
            // Sharp up to the widest column of the step (a quarter of 1120 points) on a doubled display.
            sourceSize: Qt.size(560, 560)
            Layout.fillWidth: true
            Layout.preferredHeight: width
        }
        // Two lines: a longer caption shrinks to fit them before it takes a third.
        FittedText {
            objectName: "guideTitle"
            text: L10n.tr(root.title) + L10n.refresh
            textFormat: Text.PlainText
            designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
            fitLines: 2
            fitGroup: root.fitGroup
            color: AppPalette.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            Layout.fillWidth: true
            Layout.minimumHeight: 36
        }
    }
}
