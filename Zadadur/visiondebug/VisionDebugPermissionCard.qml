import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Zadadur

// The diagnostics screens' camera-permission card: the viewfinder symbol, the title, the screen's
// description and one prominent button, "允许使用摄像头" while access was never asked for and
// "打开系统设置" for every other status. It keeps nothing; the screen decides when it shows.
Item {
    id: root

    // A camera authorization status name, as MonitoringViewRules.cameraAuthorizationStatusName gives it.
    property string statusName
    // Lookup key.
    property string description
    readonly property bool asksForAccess: statusName === "notDetermined"
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property bool hardwareRendering: GraphicsInfo.api !== GraphicsInfo.Software
    // The card stays 16 px inside the screen it covers; its texts shrink and wrap to that width, and
    // what is higher than the screen scrolls inside the card.
    readonly property real contentRoom: (parent ? parent.width - 32 : 100000) - 64
    readonly property real heightRoom: parent ? parent.height - 32 : 100000

    signal requestPermission()
    signal openSettings()

    implicitWidth: column.implicitWidth + 64
    implicitHeight: Math.min(column.implicitHeight + 64, root.heightRoom)

    // Beside the content, not around it: drawn as a layer, the card would cut what its content scrolls.
    Rectangle {
        objectName: "permissionCardBackground"
        anchors.fill: parent
        radius: 20
        color: AppPalette.withOpacity(AppPalette.windowBackground, 0.94)
        layer.enabled: root.hardwareRendering
        layer.effect: DropShadow {
            color: Qt.rgba(0, 0, 0, 0.33)
            radius: 24
            samples: 49
            transparentBorder: true
        }
    }

    Flickable {
        id: scroller
        objectName: "permissionCardScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 64
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: interactive
        ScrollBar.vertical: ScrollBar {
            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: 32
            spacing: 18

            SymbolIcon {
                name: "camera.viewfinder"
                color: AppPalette.primary
                Layout.preferredWidth: Math.round(52 * root.m)
                Layout.preferredHeight: Math.round(52 * root.m)
                Layout.alignment: Qt.AlignHCenter
                Accessible.ignored: true
            }
            FittedText {
                objectName: "permissionCardTitle"
                text: L10n.tr("需要摄像头权限") + L10n.refresh
                color: AppPalette.primary
                designFont: Qt.font({pixelSize: Math.round(20 * root.m), weight: Font.Bold})
                horizontalAlignment: Text.AlignHCenter
                Layout.preferredWidth: Math.min(Math.ceil(widestLine) + 1, root.contentRoom)
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                objectName: "permissionCardDescription"
                text: L10n.tr(root.description) + L10n.refresh
                color: AppPalette.secondary
                font.pixelSize: Math.round(14 * root.m)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // Its lines as long at every display size, so that the card stays low enough for the screen.
                Layout.maximumWidth: Math.min(420 * root.m, root.contentRoom)
                Layout.preferredWidth: Math.min(420 * root.m, root.contentRoom, implicitWidth)
                Layout.alignment: Qt.AlignHCenter
            }
            MonitoringButton {
                objectName: "permissionCardButton"
                kind: "prominent"
                text: (root.asksForAccess ? L10n.tr("允许使用摄像头") : L10n.tr("打开系统设置")) + L10n.refresh
                pointSize: 15
                Layout.maximumWidth: root.contentRoom
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.asksForAccess ? root.requestPermission() : root.openSettings()
            }
        }
    }
}
