import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The full-window step in which the user, wearing the earbuds, looks straight ahead and starts the
// neutral-pose calibration: the connection state, the correct pose, four poses to avoid, the optional
// camera-assisted correction switch, the calibrate button, an optional permission button and a status
// line. It decides nothing and changes nothing itself: the caller passes the state and the texts and
// acts on the signals.
Rectangle {
    id: root

    // An AirPodsMonitoringStatus value (MonitoringScreenViewModel.airPodsStatus).
    property int status
    property bool canCalibrate: false
    property bool isCameraCorrectionEnabled: false
    property bool showsCameraCorrection: true
    // true: connected, false: not connected; undefined (the default): the caller does not report it,
    // and the status tells.
    property var connectionState: undefined
    // The status line while calibration cannot start (a key); empty for the status's own message.
    property string statusMessage
    // The permission button shows only with a title (a key) and when the caller handles permissionAction().
    property string permissionActionTitle
    property bool hasPermissionAction: false
    // A game screen that shows the step over itself asks for a back button, since the step hides its own.
    property bool showsBackButton: false
    required property MarathonAirPodsCalibrationCopy copy

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool connected: MotionSetupRules.isCalibrationConnected(connectionState, status)

    // The user flipped the correction switch; the caller flips isCameraCorrectionEnabled if it agrees.
    signal toggleCameraCorrection()
    signal permissionAction()
    signal calibrate()
    signal back()

    color: AppPalette.windowBackground

    ScrollView {
        id: scroll
        objectName: "calibrationScroll"
        anchors.fill: parent
        // Below the back button, so that nothing scrolls under it.
        anchors.topMargin: root.showsBackButton ? backButton.y + backButton.height : 0
        contentWidth: availableWidth
        // Drawn at rest wherever it scrolls, so that the column shows that it goes on.
        ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

        ColumnLayout {
            id: column
            x: (scroll.availableWidth - width) / 2
            width: Math.max(0, Math.min(1120, scroll.availableWidth - 72))
            spacing: 20

            // A layout of its own, not nested in the column: nested, a change of the title's room after
            // the first layout pass (the column taking its width once the view is shown) went unnoticed
            // until the texts changed again, and the title lay over the connection state.
            Item {
                implicitHeight: header.implicitHeight
                Layout.fillWidth: true
                Layout.topMargin: 24

                RowLayout {
                    id: header
                    objectName: "calibrationHeader"
                    width: parent.width
                    spacing: 14

                    // As wide as its text, leaving the indicator room; a longer title shrinks and wraps.
                    FittedText {
                        objectName: "calibrationTitle"
                        text: L10n.tr(root.copy.title) + L10n.refresh
                        textFormat: Text.PlainText
                        designFont: Qt.font({ pixelSize: Math.round(32 * root.m), weight: Font.Bold })
                        minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                        color: AppPalette.primary
                        Layout.preferredWidth: Math.min(Math.ceil(widestLine) + 1, column.width * 0.6)
                    }
                    // The indicator takes the rest of the row, so the header sits at the leading edge.
                    RowLayout {
                        spacing: 7
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter

                        Rectangle {
                            objectName: "connectionDot"
                            width: 9
                            height: 9
                            radius: 4.5
                            color: root.connected ? AppPalette.green : AppPalette.orange
                            Layout.preferredWidth: 9
                            Layout.preferredHeight: 9
                        }
                        // One line: a longer text shrinks to fit it before it wraps.
                        FittedText {
                            objectName: "connectionText"
                            text: L10n.tr(root.connected ? root.copy.connected : root.copy.disconnected) + L10n.refresh
                            textFormat: Text.PlainText
                            designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
                            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                            color: root.connected ? AppPalette.setupAccentGreen : AppPalette.secondary
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                        }
                    }
                }
            }

            // The picture carries its own rounded corners.
            Image {
                objectName: "calibrationPosePicture"
                source: ShellCatalogue.imageUrl("MarathonAirPodsPoseForward")
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(380, 380)
                Layout.preferredWidth: 190
                Layout.preferredHeight: 190
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                objectName: "calibrationInstruction"
                text: L10n.tr(root.copy.instruction) + L10n.refresh
                textFormat: Text.PlainText
                font.pixelSize: Math.round(24 * root.m)
                font.weight: Font.Bold
                color: AppPalette.primary
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }

            // Four equal columns whatever the number of guides.
            Grid {
                id: guides
                objectName: "calibrationGuides"
                readonly property real columnWidth: Math.max(10, (column.width - 3 * columnSpacing) / 4)
                columns: 4
                columnSpacing: 14
                rowSpacing: 14
                Layout.fillWidth: true

                FitGroup {
                    id: guideTitles
                }
                Repeater {
                    model: MotionSetupRules.calibrationGuides(root.copy.guideTitles)

                    MarathonAirPodsPoseGuide {
                        required property var modelData
                        objectName: "poseGuide_" + modelData.assetName
                        width: guides.columnWidth
                        assetName: modelData.assetName
                        title: modelData.title
                        fitGroup: guideTitles
                    }
                }
            }

            Control {
                objectName: "cameraCorrection"
                visible: root.showsCameraCorrection
                leftPadding: 16
                rightPadding: 16
                topPadding: 12
                bottomPadding: 12
                Layout.fillWidth: true
                Layout.maximumWidth: 520
                Layout.alignment: Qt.AlignLeft

                background: SetupCardBackground {}

                contentItem: RowLayout {
                    spacing: 12

                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true

                        // A longer title shrinks to fit two lines, then wraps between words; the detail
                        // wraps freely, only a word wider than the card shrinking it.
                        FittedText {
                            objectName: "cameraCorrectionTitle"
                            text: L10n.tr(root.copy.cameraCorrectionTitle) + L10n.refresh
                            textFormat: Text.PlainText
                            designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
                            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                            fitLines: 2
                            color: AppPalette.primary
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                        }
                        FittedText {
                            objectName: "cameraCorrectionDetail"
                            text: L10n.tr(root.isCameraCorrectionEnabled ? root.copy.cameraCorrectionEnabled
                                                                         : root.copy.cameraCorrectionDisabled) + L10n.refresh
                            textFormat: Text.PlainText
                            designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.Medium })
                            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                            fitLines: 20
                            color: AppPalette.secondary
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                        }
                    }

                    SetupSwitch {
                        id: correctionSwitch
                        objectName: "cameraCorrectionSwitch"
                        checked: root.isCameraCorrectionEnabled
                        Accessible.name: L10n.tr(root.copy.cameraCorrectionTitle) + L10n.refresh
                        Layout.alignment: Qt.AlignVCenter
                        // The switch shows the caller's value only: a flip asks the caller once, and the
                        // binding (which the flip replaced) is put back.
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => root.isCameraCorrectionEnabled)
                            if (wanted !== root.isCameraCorrectionEnabled)
                                root.toggleCameraCorrection()
                        }
                    }
                }
            }

            AbstractButton {
                id: calibrateButton
                objectName: "calibrateButton"
                enabled: root.canCalibrate
                horizontalPadding: 16
                verticalPadding: 8
                Layout.fillWidth: true
                // 64 high, taller where the display size draws its title taller.
                Layout.preferredHeight: Math.max(64, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
                Accessible.role: Accessible.Button
                Accessible.name: calibrateTitle.text
                onClicked: root.calibrate()

                background: Rectangle {
                    radius: 8
                    color: root.canCalibrate ? AppPalette.setupAccentGreen : Qt.rgba(0.5, 0.5, 0.5, 0.55)
                }
                contentItem: Item {
                    implicitHeight: calibrateRow.implicitHeight

                    RowLayout {
                        id: calibrateRow
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        spacing: 10

                        BusyIndicator {
                            objectName: "calibrationProgress"
                            visible: MotionSetupRules.calibrationShowsProgress(root.canCalibrate)
                            running: visible
                            palette.dark: "white"
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                        }
                        // A longer title shrinks to fit the button, then wraps.
                        FittedText {
                            id: calibrateTitle
                            objectName: "calibrateButtonTitle"
                            text: L10n.tr(root.copy[MotionSetupRules.calibrationButtonTitleField(root.canCalibrate,
                                                                                                root.connected)])
                                  + L10n.refresh
                            textFormat: Text.PlainText
                            designFont: Qt.font({ pixelSize: Math.round(22 * root.m), weight: Font.Bold })
                            minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                            horizontalAlignment: Text.AlignHCenter
                            color: "white"
                            Layout.fillWidth: true
                            Layout.preferredWidth: Math.ceil(widestLine) + 1
                        }
                    }
                }
            }

            Button {
                objectName: "permissionButton"
                visible: MotionSetupRules.showsPermissionButton(root.permissionActionTitle, root.hasPermissionAction)
                text: L10n.tr(root.permissionActionTitle) + L10n.refresh
                font.pixelSize: Math.round(20 * root.m)
                font.weight: Font.DemiBold
                padding: 12
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.permissionAction()
            }

            // Two lines: a longer line shrinks to fit them, and only then takes a third.
            FittedText {
                objectName: "calibrationStatusLine"
                text: L10n.tr(MotionSetupRules.calibrationStatusLine(root.canCalibrate, root.copy.steadyHint,
                                                                     root.statusMessage, root.status)) + L10n.refresh
                textFormat: Text.PlainText
                designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.Medium })
                minimumScale: MonitoringViewRules.fittedTextFloor(root.m)
                fitLines: 2
                color: AppPalette.secondary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.bottomMargin: 24
            }
        }
    }

    SetupBackButton {
        id: backButton
        visible: root.showsBackButton
        onClicked: root.back()
    }
}
