import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The 3D skeleton diagnostics screen: the plain camera picture with the framing badge (left) beside the
// page that draws what the 3D body-pose chain sees (right), with the joint table floating at the page's
// trailing edge, the header read-outs and options, and the colour legend; the permission card covers it
// while the camera may not be used. The screen owns its model (made by the catalogue) for its whole
// life. Shown: the two page options go to the bridge, then the model prepares. Gone (removed from its
// stack, or destroyed): the model stops, then the bridge tears the page down. The four options are view
// state only.
Rectangle {
    id: root

    required property Vision3DDebugViewModel model
    // The page item; tests put a plain item here, since offscreen has no web engine.
    property Component pageComponent: webPage
    property bool showsLabels: true
    property bool showsCoordinates: true
    property bool mirrorsDisplay: false
    property bool showsCameraOrigin: true
    readonly property string navigationTitle: "3D Vision 调试"
    readonly property string authorizationName:
        MonitoringViewRules.cameraAuthorizationStatusName(root.model.authorizationStatus)
    readonly property bool showsJointTable: root.showsCoordinates && root.model.hasFrame
    readonly property color barFill: AppPalette.withOpacity(AppPalette.windowBackground, 0.82)
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    property bool isShown: false
    // The table's figures grow with the display size, and so does the table; the page keeps room for it
    // beside the camera picture, and the screen scrolls sideways where the detail area has less.
    readonly property real tableWidth: Math.max(Math.round(304 * root.m), jointInspector.leastWidth)
    readonly property real pageLeastWidth: Math.max(440, root.tableWidth + 28)
    // The page's width that the table covers while it shows, at the trailing side: the page draws its
    // view and labels beside it.
    readonly property real tableInset: root.showsJointTable ? root.tableWidth + 28 : 0
    readonly property real pageLeftInset: L10n.mirrored ? root.tableInset : 0
    readonly property real pageRightInset: L10n.mirrored ? 0 : root.tableInset

    // Outside a stack the owner closes the screen.
    signal dismissRequested()

    function sendDisplay() {
        root.model.webBridge.setDisplay(root.showsLabels, root.showsCameraOrigin, root.pageLeftInset, root.pageRightInset)
    }

    function appear() {
        root.sendDisplay()
        root.model.prepare()
        root.isShown = true
    }

    function disappear() {
        if (!root.isShown)
            return
        root.isShown = false
        root.model.stop()
        root.model.webBridge.tearDown()
    }

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    color: AppPalette.underPageBackground
    implicitWidth: 760
    implicitHeight: 560

    // Shown once the page item is made (below); at once when there is none.
    Component.onCompleted: {
        if (!root.pageComponent)
            root.appear()
    }
    Component.onDestruction: root.disappear()
    // Screens are pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: {
        root.disappear()
        root.destroy()
    }
    onShowsLabelsChanged: root.sendDisplay()
    onShowsCameraOriginChanged: root.sendDisplay()
    onPageLeftInsetChanged: root.sendDisplay()
    onPageRightInsetChanged: root.sendDisplay()

    Component {
        id: webPage
        GameWebSurface {
            host: root.model.webBridge.hostView
        }
    }

    GameScrollingFrame {
        id: scroller
        objectName: "contentScroller"
        anchors.fill: parent
        leastWidth: Math.max(root.implicitWidth, cameraReference.Layout.minimumWidth + 1 + root.pageLeastWidth,
                             legend.leastWidth, header.leastWidth)
        leastHeight: content.implicitHeight

        ColumnLayout {
            id: content
            anchors.fill: parent
            spacing: 0

            VisionDebugHeader {
                id: header
                titleKey: "3D Vision 骨架调试"
                // A camera's name as the system gives it.
                cameraName: root.model.selectedCamera.name ?? ""
                statusText: root.model.statusText
                isTracking: root.model.hasFrame
                showsReadouts: root.model.hasFrame
                keypointText: root.model.keypointText
                confidenceText: root.model.confidenceText
                frameRateText: root.model.frameRateText
                widestKeypointText: L10n.format("3D 关键点 %d/%d", [17, 17])
                fill: root.barFill
                Layout.fillWidth: true
                onBack: root.dismiss()

                VisionDebugToggleButton {
                    objectName: "labelsToggle"
                    titleKey: "标签"
                    toolTipKey: "显示关节名称和深度"
                    checked: root.showsLabels
                    onToggled: root.showsLabels = checked
                }
                VisionDebugToggleButton {
                    objectName: "coordinatesToggle"
                    titleKey: "坐标"
                    toolTipKey: "显示 3D 关节坐标面板"
                    checked: root.showsCoordinates
                    onToggled: root.showsCoordinates = checked
                }
                VisionDebugToggleButton {
                    objectName: "cameraOriginToggle"
                    titleKey: "相机位置"
                    toolTipKey: "使用 cameraOriginMatrix 显示摄像机相对骨盆的位置"
                    checked: root.showsCameraOrigin
                    onToggled: root.showsCameraOrigin = checked
                }
                VisionDebugToggleButton {
                    objectName: "mirrorToggle"
                    titleKey: "镜像预览"
                    toolTipKey: L10n.mirrored ? "只镜像右侧摄像头参照画面，不修改三维坐标" : "只镜像左侧摄像头参照画面，不修改三维坐标"
                    checked: root.mirrorsDisplay
                    onToggled: root.mirrorsDisplay = checked
                }
                VisionDebugIconButton {
                    objectName: "resetViewButton"
                    symbolName: "view.3d"
                    toolTipKey: "重置 Three.js 观察视角"
                    onClicked: root.model.webBridge.resetCamera()
                }
                CameraSelectorMenu {
                    objectName: "cameraSelector"
                    availableCameras: root.model.availableCameras
                    selectedCamera: root.model.selectedCamera
                    refreshTitle: "刷新摄像头列表"
                    isToolbarItem: false
                    onSelect: cameraID => root.model.selectCamera(cameraID)
                    onRefresh: root.model.refreshCameras()
                }
                VisionDebugIconButton {
                    objectName: "runButton"
                    symbolName: root.model.isRunning ? "pause.fill" : "play.fill"
                    toolTipKey: root.model.isRunning ? "暂停 3D Vision" : "继续 3D Vision"
                    onClicked: root.model.toggleRunning()
                }
            }

            RowLayout {
                spacing: 1
                Layout.fillWidth: true
                Layout.fillHeight: true

                VisionCameraReference {
                    id: cameraReference
                    objectName: "cameraReference"
                    previewSource: root.model.previewSource
                    mirrored: root.mirrorsDisplay
                    note: "无 2D Vision · 入镜检查来自 3D 结果投影"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: Math.max(300, leastWidth)
                    Layout.preferredWidth: 1
                    // The caption above the badge.
                    Layout.minimumHeight: captionBottom + (framingBadge.visible ? framingBadge.height + 14 + 14 : 0)

                    // Fixed to the panel's corner: it does not follow the body.
                    Rectangle {
                        id: framingBadge
                        objectName: "framingBadge"
                        visible: root.model.hasFrame
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 14
                        // Narrower than its text, the text shrinks and then wraps.
                        width: Math.min(Math.ceil(badgeText.widestLine) + 24, parent.width - 28)
                        height: badgeText.implicitHeight + 14
                        radius: badgeText.lineCount > 1 ? 14 : height / 2
                        color: AppPalette.withOpacity(root.model.framingColor, 0.84)

                        FittedText {
                            id: badgeText
                            objectName: "framingText"
                            x: 12
                            width: parent.width - 24
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: root.model.framingText + L10n.refresh
                            color: "white"
                            designFont: Qt.font({pixelSize: Math.round(12 * root.m), weight: Font.Bold})
                        }
                    }
                }

                Item {
                    objectName: "pageArea"
                    clip: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: root.pageLeastWidth
                    Layout.preferredWidth: 1
                    // The table's heading and a few rows.
                    Layout.minimumHeight: Math.round(220 * root.m)

                    // The page host is the bridge's. The web view is made once the screen is in a window;
                    // made, it asks for the page, and the screen appears from there, so that prepare()
                    // finds the page loading.
                    Loader {
                        objectName: "webContainer"
                        anchors.fill: parent
                        active: root.Window.window !== null
                        sourceComponent: root.pageComponent
                        onLoaded: {
                            root.model.webBridge.attach()
                            if (!root.isShown)
                                root.appear()
                        }
                    }

                    // Slides in from the trailing edge with a fade; the page keeps its full size underneath.
                    VisionJointInspector {
                        id: jointInspector
                        objectName: "jointInspector"
                        title: "骨盆根坐标（米）"
                        columnsTitle: "x / y / z"
                        rowFontSize: 10
                        dotSize: 7
                        distanceText: root.model.pelvisDistanceText
                        // Read again in a new language.
                        rows: (L10n.refresh, root.model.jointRows)
                        width: root.tableWidth
                        height: Math.min(parent.height - 28, 480)
                        anchors.verticalCenter: parent.verticalCenter
                        // The trailing edge is the left one when the layout reads from the right.
                        x: L10n.mirrored ? (root.showsJointTable ? 14 : -width)
                                         : (root.showsJointTable ? parent.width - width - 14 : parent.width)
                        opacity: root.showsJointTable ? 1 : 0
                        visible: opacity > 0
                        Behavior on x {
                            NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
                        }
                        Behavior on opacity {
                            NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
                        }
                    }
                }
            }

            VisionSkeletonLegend {
                id: legend
                objectName: "legend"
                midlineTitle: "中轴"
                // The page stands second in the reading direction.
                note: L10n.mirrored ? "左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix"
                                    : "右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix"
                fill: root.barFill
                Layout.fillWidth: true
            }
        }
    }

    VisionDebugPermissionCard {
        objectName: "permissionCard"
        anchors.centerIn: parent
        visible: root.authorizationName !== "authorized"
        statusName: root.authorizationName
        description: "3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。"
        onRequestPermission: root.model.requestCameraAccess()
        onOpenSettings: root.model.openCameraPrivacySettings()
    }
}
