import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The zodiac 2048 screen's settings: the input choice, the sound switch, restart, and by input either
// the preview switch and the camera menu, or the earbuds' camera correction and the calibrate button.
Rectangle {
    id: root

    required property QtObject viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool usesCamera: root.viewModel.selectedControlSource === 0

    objectName: "zodiacSettingsCard"
    implicitHeight: content.implicitHeight + 28
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.6)
    border.color: Qt.rgba(DuvidizPalette.pine.r, DuvidizPalette.pine.g, DuvidizPalette.pine.b, 0.5)
    border.width: 1

    ColumnLayout {
        id: content
        x: 14
        y: 14
        width: root.width - 28
        spacing: 12

        HeadGameControlSourcePicker {
            objectName: "zodiacSourcePicker"
            // At the largest display scales the picker is wider than the column: it is cut at the card.
            clip: true
            Layout.maximumWidth: content.width
            selectedSource: root.viewModel.selectedControlSource
            onSelect: source => root.viewModel.selectControlSourceValue(source)
        }

        Switch {
            id: soundSwitch
            objectName: "zodiacSoundSwitch"
            text: L10n.tr("音效") + L10n.refresh
            checked: root.viewModel.isSoundEnabled
            onToggled: root.viewModel.isSoundEnabled = soundSwitch.checked
            font.pixelSize: Math.round(22 * root.m)
            spacing: Math.round(6 * root.m)
            palette.highlight: DuvidizPalette.bamboo
            palette.windowText: DuvidizPalette.ink
            palette.text: DuvidizPalette.ink
            // The style draws its track at one size: it grows with the display size like the title beside
            // it, from the track's leading edge, so it keeps its place.
            Binding {
                target: soundSwitch.indicator
                property: "scale"
                value: root.m
            }
            Binding {
                target: soundSwitch.indicator
                property: "transformOrigin"
                value: soundSwitch.mirrored ? Item.Right : Item.Left
            }
            // No wider than the card: a longer title shrinks and then wraps beside the track.
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(soundTitle.widestLine) + 1 + soundTitle.indicatorRoom + leftPadding + rightPadding
            // The title beside the track, not over it.
            contentItem: Item {
                implicitWidth: soundTitle.indicatorRoom + soundTitle.implicitWidth
                implicitHeight: soundTitle.implicitHeight
                FittedText {
                    id: soundTitle
                    readonly property real indicatorRoom: soundSwitch.indicator
                                                          ? soundSwitch.indicator.width * soundSwitch.indicator.scale + soundSwitch.spacing : 0
                    x: soundSwitch.mirrored ? 0 : indicatorRoom
                    width: parent.width - indicatorRoom
                    anchors.verticalCenter: parent.verticalCenter
                    text: soundSwitch.text
                    textFormat: Text.PlainText
                    designFont: soundSwitch.font
                    color: DuvidizPalette.ink
                }
            }
        }

        Button {
            id: restartButton
            objectName: "zodiacRestartButton"
            text: L10n.tr("重新开始") + L10n.refresh
            leftPadding: 14
            rightPadding: 14
            implicitHeight: Math.max(60, implicitContentHeight + topPadding + bottomPadding)
            // As wide as its label, no wider than the card: a longer title shrinks, then wraps.
            Layout.maximumWidth: content.width
            font.pixelSize: Math.round(22 * root.m)
            font.weight: Font.DemiBold
            onClicked: root.viewModel.restartGame()
            contentItem: RowLayout {
                spacing: 8

                SymbolIcon {
                    name: "arrow.clockwise"
                    color: "white"
                    Layout.preferredWidth: Math.round(22 * root.m)
                    Layout.preferredHeight: Math.round(22 * root.m)
                }
                FittedText {
                    objectName: "zodiacRestartTitle"
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(widestLine) + 1
                    text: restartButton.text
                    textFormat: Text.PlainText
                    designFont: restartButton.font
                    color: "white"
                }
            }
            background: Rectangle {
                radius: 10
                color: DuvidizPalette.bamboo
                border.color: DuvidizPalette.pine
                border.width: 2
            }
        }

        Zodiac2048WideButton {
            id: previewSwitch
            objectName: "zodiacPreviewSwitch"
            visible: root.usesCamera
            titleKey: root.viewModel.showCameraPreview ? "隐藏预览" : "显示预览"
            sharedTitles: [cameraTitle.title]
            symbol: root.viewModel.showCameraPreview ? "video.fill" : "video.slash.fill"
            Layout.fillWidth: true
            onClicked: root.viewModel.showCameraPreview = !root.viewModel.showCameraPreview
        }
        // The camera list itself is the shared menu; only its button takes this card's wide look.
        CameraSelectorMenu {
            id: cameraMenu
            objectName: "zodiacCameraMenu"
            visible: root.usesCamera
            availableCameras: root.viewModel.availableCameras
            selectedCamera: root.viewModel.selectedCamera
            refreshTitle: "刷新摄像头列表"
            implicitHeight: Math.max(60, implicitContentHeight + topPadding + bottomPadding)
            Layout.fillWidth: true
            onSelect: cameraID => root.viewModel.selectCameraByID(cameraID)
            onRefresh: root.viewModel.refreshAvailableCameras()
            contentItem: Zodiac2048WideButtonLabel {
                id: cameraTitle
                title: L10n.tr("切换摄像头") + L10n.refresh
                sharedTitles: [previewSwitch.text]
                symbol: "camera.badge.ellipsis"
                font.pixelSize: Math.round(22 * root.m)
                availableWidth: cameraMenu.availableWidth
            }
            background: Rectangle {
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.6)
                border.color: DuvidizPalette.pine
                border.width: 1.5
            }
        }

        Loader {
            objectName: "zodiacCorrectionControls"
            active: !root.usesCamera
            visible: active
            Layout.fillWidth: true
            sourceComponent: Component {
                HeadGameAirPodsCameraCorrectionControls {
                    correction: root.viewModel.airPodsCameraCorrection
                    compact: false
                }
            }
        }
        Zodiac2048WideButton {
            objectName: "zodiacCalibrateButton"
            visible: !root.usesCamera
            enabled: root.viewModel.canCalibrateAirPods
            titleKey: "校准 AirPods"
            symbol: "scope"
            Layout.fillWidth: true
            onClicked: root.viewModel.presentAirPodsCalibration()
        }
    }
}
