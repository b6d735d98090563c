import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Zadadur

// The monitoring view's live posture column: a header (the title with a status dot that is green and
// glowing while monitoring, and the source line) over a centre area holding the picture of the current
// posture (also while idle), the headline and hint, and the posture badge or, while no posture is shown, a
// placeholder.
//
// One layout whose rows are anchored items, no layout nested in it: Qt 6.4 kept a nested layout's sizes
// from its first pass when the width it gave a text changed that text's size, so a view first shown in a
// language laid its texts out wider than the column or over each other.
ColumnLayout {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool isMonitoring: viewModel.isMonitoring
    readonly property bool showsPosture: viewModel.displayedPostureState !== undefined
    // The height it needs with the picture at its least: below it, the column scrolls.
    readonly property real leastHeight: implicitHeight - pictureBox.implicitHeight + 160

    spacing: 0

    // (a) Header.
    Item {
        id: titleRow
        implicitHeight: Math.max(liveTitle.height, dot.height)
        Layout.fillWidth: true
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        Layout.topMargin: 26

        // As wide as its text, leaving room for the dot beside it.
        FittedText {
            id: liveTitle
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(widestLine) + 1, titleRow.width - 16)
            text: L10n.tr("实时姿态") + L10n.refresh
            designFont: Qt.font({ pixelSize: Math.round(24 * root.m), weight: Font.DemiBold })
            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
            color: AppPalette.primary
        }
        Rectangle {
            id: dot
            objectName: "monitoringStatusDot"
            readonly property bool glowing: root.isMonitoring
            anchors.left: liveTitle.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: root.isMonitoring ? AppPalette.green : AppPalette.withOpacity(AppPalette.secondary, 0.45)

            // The glow: a soft halo of radius 5 around the dot, green at opacity 0.45.
            Shape {
                z: -1
                visible: dot.glowing
                anchors.centerIn: parent
                width: dot.width + 10
                height: dot.height + 10
                ShapePath {
                    strokeWidth: -1
                    fillGradient: RadialGradient {
                        centerX: 9; centerY: 9; centerRadius: 9
                        focalX: 9; focalY: 9
                        GradientStop { position: 0.4; color: AppPalette.withOpacity(AppPalette.green, 0.45) }
                        GradientStop { position: 1.0; color: AppPalette.withOpacity(AppPalette.green, 0) }
                    }
                    PathAngleArc { centerX: 9; centerY: 9; radiusX: 9; radiusY: 9; startAngle: 0; sweepAngle: 360 }
                }
            }
        }
    }
    // Ours shrinks to fit; a camera's name, of any length, is cut after its line.
    FittedText {
        objectName: "monitoringSourceLine"
        readonly property bool earbuds: MonitoringViewRules.monitoringSource(root.viewModel.selectedMonitoringSource).name === "airPods"
        // The earbuds' line, else the camera's name as the system gives it (or the model's text for
        // no camera, which is looked up).
        text: earbuds
              ? L10n.tr("AirPods 运动传感器") + L10n.refresh
              : L10n.tr(root.viewModel.currentCameraName) + L10n.refresh
        textFormat: Text.PlainText
        designFont: Qt.font({ pixelSize: Math.round(15 * root.m) })
        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
        color: AppPalette.secondary
        maximumLineCount: earbuds ? undefined : 1
        elide: earbuds ? Text.ElideNone : Text.ElideRight
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        Layout.topMargin: 4
    }

    // (b) Centre area: the picture, the headline and hint, and the posture indicator, the room left
    // spread between them.
    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: 24
        Layout.minimumHeight: 24
    }
    Item {
        id: pictureBox
        implicitHeight: 420
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: 380
        Layout.maximumHeight: 420
        Layout.minimumHeight: 160
        Layout.preferredWidth: 380
        Layout.alignment: Qt.AlignHCenter
        Layout.leftMargin: 32
        Layout.rightMargin: 32

        PosturePicture {
            objectName: "monitoringPicture"
            anchors.centerIn: parent
            side: Math.min(pictureBox.width, pictureBox.height)
            assetName: root.viewModel.currentPostureAssetName
            Accessible.ignored: true
        }
    }
    // A longer headline takes two lines before it shrinks, so that it stays larger than the hint.
    FittedText {
        objectName: "monitoringHeadline"
        text: (root.isMonitoring ? L10n.tr("颈椎姿态识别中") : L10n.tr("颈椎健康监测")) + L10n.refresh
        designFont: Qt.font({ pixelSize: Math.round(26 * root.m), weight: Font.DemiBold })
        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
        fitLines: 2
        color: AppPalette.primary
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        Layout.topMargin: 24
    }
    // Two lines: a longer hint shrinks to fit them, and only then takes a third.
    FittedText {
        objectName: "monitoringHint"
        text: L10n.tr(MonitoringViewRules.hintLine(root.isMonitoring, root.viewModel.postureHint)) + L10n.refresh
        textFormat: Text.PlainText
        designFont: Qt.font({ pixelSize: Math.round(17 * root.m) })
        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
        fitLines: 2
        color: AppPalette.secondary
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        Layout.topMargin: 10
    }
    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: 28
        Layout.minimumHeight: 28
    }
    PostureStateBadge {
        objectName: "postureBadge"
        visible: root.showsPosture
        state: root.viewModel.displayedPostureState ?? root.viewModel.currentPostureState
        // As wide as its label where the column has room, else the column's width.
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.leftMargin: 32
        Layout.rightMargin: 32
    }
    Item {
        id: placeholder
        objectName: "posturePlaceholder"
        readonly property string symbolName: root.isMonitoring ? "waveform.path.ecg" : "play.fill"
        readonly property string text: (root.isMonitoring ? L10n.tr("正在建立姿态基线") : L10n.tr("准备开始")) + L10n.refresh
        visible: !root.showsPosture
        implicitWidth: placeholderCircle.width + 14 + Math.ceil(placeholderText.widestLine) + 1
        implicitHeight: Math.max(placeholderCircle.height, placeholderText.height)
        // As wide as its text where the column has room, else the column's width.
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.leftMargin: 32
        Layout.rightMargin: 32

        Rectangle {
            id: placeholderCircle
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 42
            radius: 21
            color: AppPalette.withOpacity(AppPalette.primary, 0.07)

            SymbolIcon {
                anchors.centerIn: parent
                width: Math.round(16 * root.m)
                height: width
                name: placeholder.symbolName
                color: AppPalette.secondary
                Accessible.ignored: true
            }
        }
        FittedText {
            id: placeholderText
            anchors.left: placeholderCircle.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: placeholder.text
            designFont: Qt.font({ pixelSize: Math.round(18 * root.m), weight: Font.DemiBold })
            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
            color: AppPalette.secondary
        }
    }
    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: 36
        Layout.minimumHeight: 36
    }
}
