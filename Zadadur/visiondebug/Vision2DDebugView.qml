import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The 2D skeleton diagnostics screen: the plain camera picture (left) beside the page that draws what
// the 2D body-pose chain sees (right), with the header read-outs and options, the ski controls panel,
// the joint table and the colour legend; the permission card covers it while the camera may not be
// used. The screen owns its model (made by the catalogue) for its whole life. Shown: the label option
// goes to the page, then the model prepares. Gone (removed from its stack, or destroyed): the model
// stops, then the bridge tears the page down. The three options are view state only.
Rectangle {
    id: root

    required property Vision2DDebugViewModel model
    // The page item; tests put a plain item here, since offscreen has no web engine.
    property Component pageComponent: webPage
    property bool showsLabels: true
    property bool showsCoordinates: true
    property bool mirrorsReference: false
    readonly property string navigationTitle: "2D Vision 调试"
    readonly property string authorizationName:
        MonitoringViewRules.cameraAuthorizationStatusName(root.model.authorizationStatus)
    readonly property bool showsJointTable: root.showsCoordinates && root.model.hasFrame
    readonly property color barFill: AppPalette.withOpacity(AppPalette.windowBackground, 0.82)
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    property bool isShown: false
    // Its rows grow with the display size, and so does the table.
    readonly property real tableHeight: Math.round(180 * root.m)

    // Outside a stack the owner closes the screen.
    signal dismissRequested()

    function appear() {
        root.model.webBridge.setDisplay(root.showsLabels)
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
    onShowsLabelsChanged: root.model.webBridge.setDisplay(root.showsLabels)

    Component {
        id: webPage
        GameWebSurface {
            host: root.model.webBridge.hostView
        }
    }

    // The header, the Ski panel, the page with its table and the legend need more height than a small
    // window's detail area has at a large display multiplier: then the column keeps its sizes and
    // scrolls.
    GameScrollingFrame {
        id: scroller
        objectName: "contentScroller"
        anchors.fill: parent
        leastWidth: Math.max(root.implicitWidth, legend.leastWidth, skiPanel.leastWidth, header.leastWidth,
                             cameraReference.Layout.minimumWidth + 1 + pageColumn.Layout.minimumWidth)
        leastHeight: content.implicitHeight

        ColumnLayout {
            id: content
            anchors.fill: parent
            spacing: 0

            VisionDebugHeader {
                id: header
                titleKey: "MediaPipe 2D 骨架调试"
                // A camera's name as the system gives it.
                cameraName: root.model.selectedCamera.name ?? ""
                statusText: root.model.statusText
                isTracking: root.model.isTracking
                showsReadouts: root.model.hasFrame
                keypointText: root.model.keypointText
                confidenceText: root.model.confidenceText
                frameRateText: root.model.frameRateText
                widestKeypointText: L10n.format("2D 关键点 %d/%d", [19, 19])
                fill: root.barFill
                Layout.fillWidth: true
                onBack: root.dismiss()

                VisionDebugToggleButton {
                    objectName: "labelsToggle"
                    titleKey: "标签"
                    toolTipKey: "显示二维画布上的关节名称"
                    checked: root.showsLabels
                    onToggled: root.showsLabels = checked
                }
                VisionDebugToggleButton {
                    objectName: "coordinatesToggle"
                    titleKey: "坐标"
                    toolTipKey: "显示 MediaPipe 归一化坐标和单点置信度"
                    checked: root.showsCoordinates
                    onToggled: root.showsCoordinates = checked
                }
                VisionDebugToggleButton {
                    objectName: "mirrorToggle"
                    titleKey: "镜像参照"
                    toolTipKey: L10n.mirrored ? "只镜像右侧摄像头参照画面，不修改 2D 坐标"
                                              : "只镜像左侧摄像头参照画面，不修改 2D 坐标"
                    checked: root.mirrorsReference
                    onToggled: root.mirrorsReference = checked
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
                    toolTipKey: root.model.isRunning ? "暂停 2D Vision" : "继续 2D Vision"
                    onClicked: root.model.toggleRunning()
                }
            }

            Vision2DSkiControlsPanel {
                id: skiPanel
                objectName: "skiControlsPanel"
                readout: (L10n.refresh, root.model.skiControls)
                mirrorsControls: root.model.mirrorsControls
                Layout.fillWidth: true
                onMirror: root.model.toggleMirrorControls()
                onRecalibrate: root.model.resetSkiControls()
            }

            RowLayout {
                spacing: 1
                Layout.fillWidth: true
                Layout.fillHeight: true

                VisionCameraReference {
                    id: cameraReference
                    objectName: "cameraReference"
                    previewSource: root.model.previewSource
                    mirrored: root.mirrorsReference
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: Math.max(300, leastWidth)
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: captionBottom
                }

                ColumnLayout {
                    id: pageColumn
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // The joint table's figures and its names' longest words, side by side.
                    Layout.minimumWidth: Math.max(440, jointInspector.leastWidth + 28)
                    Layout.preferredWidth: 1

                    // The page host is the bridge's. The web view is made once the screen is in a window;
                    // made, it asks for the page, and the screen appears from there, so that prepare()
                    // finds the page loading.
                    Loader {
                        objectName: "webContainer"
                        active: root.Window.window !== null
                        sourceComponent: root.pageComponent
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 220
                        onLoaded: {
                            root.model.webBridge.attach()
                            if (!root.isShown)
                                root.appear()
                        }
                    }

                    // The table slides in from the bottom with a fade; the page takes its room while it is away.
                    Item {
                        id: jointTableSlot
                        objectName: "jointTableSlot"
                        readonly property real fullHeight: root.tableHeight + 28
                        // Clips the table while it slides; at rest it lies inside, and its list clips its
                        // own rows as they scroll.
                        clip: jointInspector.y > 14
                        visible: Layout.preferredHeight > 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.showsJointTable ? fullHeight : 0
                        Behavior on Layout.preferredHeight {
                            NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
                        }

                        VisionJointInspector {
                            id: jointInspector
                            objectName: "jointInspector"
                            // Read again in a new language.
                            rows: (L10n.refresh, root.model.jointRows)
                            x: 14
                            width: parent.width - 28
                            height: root.tableHeight
                            y: root.showsJointTable ? 14 : jointTableSlot.fullHeight
                            opacity: root.showsJointTable ? 1 : 0
                            Behavior on y {
                                NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
                            }
                            Behavior on opacity {
                                NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
                            }
                        }
                    }
                }
            }

            VisionSkeletonLegend {
                id: legend
                objectName: "legend"
                // The page stands second in the reading direction.
                note: L10n.mirrored ? "左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点"
                                    : "右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点"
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
        description: "2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。"
        onRequestPermission: root.model.requestCameraAccess()
        onOpenSettings: root.model.openCameraPrivacySettings()
    }
}
