import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The health-monitoring screen: the live posture column on the window background beside the scrolling side
// panel on the under-page background, divided by a 1-point separator line. The live column is at least 500
// points wide; the panel between 380 and 460 (420 when the screen is 920 wide), giving up its width before
// the live column does. Where the detail area is narrower than both at their least (the main window at its
// minimum size), the two keep those widths and scroll sideways, starting at the reading side, with the
// scroll bar shown below them; where it is too low for the live column at the display size, that column
// scrolls up and down. Coming on screen schedules the camera preparation, leaving it cancels one still
// queued. It reads the one monitoring screen model and changes it only through its operations.
Item {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real panelWidth: Math.max(380, Math.min(460, width - 500))
    readonly property real leastWidth: 500 + 380

    Component.onCompleted: viewModel.scheduleCameraPreparation()
    Component.onDestruction: viewModel.cancelScheduledCameraPreparation()

    Rectangle {
        anchors.fill: parent
        color: AppPalette.windowBackground
    }

    Flickable {
        id: frame
        objectName: "monitoringFrame"
        anchors.fill: parent
        contentWidth: Math.max(width, root.leastWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: interactive
        // Shown for as long as the columns are wider than the screen: that they scroll sideways is
        // otherwise invisible, the panel looking merely cut at the window's edge.
        ScrollBar.horizontal: ScrollBar {
            id: sideways
            objectName: "monitoringFrameScrollBar"
            policy: frame.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // Right-to-left languages start at the right end.
        function showReadingSide() {
            contentX = L10n.mirrored ? contentWidth - width : 0
        }
        onContentWidthChanged: showReadingSide()
        onWidthChanged: showReadingSide()
        Connections {
            target: L10n
            function onLanguageChanged() { frame.showReadingSide() }
        }

        RowLayout {
            width: frame.contentWidth
            // Above the scroll bar, which would otherwise cover the columns' foot.
            height: frame.height - (frame.interactive ? sideways.height : 0)
            spacing: 0

            // Where the window is too low for the column at the display size, it scrolls.
            Flickable {
                id: live
                objectName: "monitoringLiveScroll"
                contentWidth: width
                contentHeight: Math.max(height, liveColumn.leastHeight)
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                clip: interactive
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 500
                ScrollBar.vertical: ScrollBar {
                    policy: live.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                MonitoringLiveColumn {
                    id: liveColumn
                    objectName: "monitoringLiveColumn"
                    viewModel: root.viewModel
                    width: live.width
                    height: live.contentHeight
                }
            }

            Rectangle {
                objectName: "monitoringSidePanel"
                color: AppPalette.underPageBackground
                Layout.fillHeight: true
                Layout.preferredWidth: root.panelWidth
                Layout.minimumWidth: 380
                Layout.maximumWidth: 460

                ScrollView {
                    id: scroll
                    objectName: "monitoringSideScroll"
                    anchors.fill: parent
                    contentWidth: availableWidth
                    // Drawn at rest wherever it scrolls, so that the column shows that it goes on.
                    ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

                    MonitoringSidePanel {
                        width: scroll.availableWidth
                        viewModel: root.viewModel
                    }
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: AppPalette.withOpacity(AppPalette.separator, 0.75)
                }
            }
        }
    }
}
