import QtQuick
import QtQuick.Controls
import Zadadur

// The Starship control column at the bottom right: the camera-mode switch; then, without the debug
// keyboard, the camera-preview switch (camera control) or the correction's switches and the calibrate
// button (earbuds control), and the control-source picker, at the trailing side. Where they do not fit
// under each other below the camera preview, they stand beside it, under each other or side by side in
// rows within the width there, as few rows as that width allows, their titles on two lines where that
// keeps them in fewer rows or within the width. Where even so they would not all be in sight, they are
// drawn smaller, at the largest size at which they all are, but never far below their size at
// "Large · 1×"; and they never reach under the preview.
Flow {
    id: root

    property real roomHeight: Infinity
    // The width beside the camera preview, and the height the preview takes at the top with its gap
    // (none without it).
    property real roomWidth: Infinity
    property real previewHeight: 0
    readonly property var shownControls: {
        const shown = []
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                shown.push(children[i])
        }
        return shown
    }
    readonly property real widest: Math.max(0, ...shownControls.map(control => control.width))
    readonly property real columnHeight: shownControls.reduce((sum, control) => sum + control.implicitHeight, 0)
                                         + Math.max(0, shownControls.length - 1) * spacing
    // The widest row and the number of rows, filling each row in turn within the width there is.
    readonly property var rowsInRoom: root.rowsOf(shownControls.map(control => control.width))
    readonly property bool flows: columnHeight > roomHeight && rowsInRoom.count < shownControls.length

    // The multiplier the screen gives its controls, and the size and form they are drawn at.
    property real largestM: AppDisplayLayout.displayPointMultiplier
    // A fifth below their size at "Large · 1×".
    readonly property real smallestM: Math.min(largestM, 0.8 * AppDisplayLayout.displayPointMultiplier
                                                         / AppDisplayLayout.displayGrowth)
    readonly property var fitted: root.fit()
    readonly property real m: fitted.m
    readonly property bool compact: fitted.compact
    // The width of the widest control drawn as small and narrow as it may be.
    readonly property real narrowest: Math.max(0, ...root.widthsAt(root.multiplierAt(Math.round(20 * smallestM)), 2))

    function rowsOf(widths) {
        let widestRow = 0
        let rows = 0
        let row = -1
        for (const width of widths) {
            if (row < 0 || row + spacing + width > roomWidth) {
                rows += 1
                row = width
            } else {
                row += spacing + width
            }
            widestRow = Math.max(widestRow, row)
        }
        return { width: widestRow, count: rows }
    }

    // A control's title font at `mm`.
    function titleFont(mm) {
        return Qt.font({ pixelSize: Math.round(20 * mm), weight: Font.DemiBold })
    }
    // The width a title takes on one line, or on two split between words at the best place.
    function titleWidth(title, mm, lines) {
        const font = root.titleFont(mm)
        let width = TextFit.naturalWidth(title, font)
        const words = title.split(" ")
        for (let i = 1; lines > 1 && i < words.length; ++i) {
            width = Math.min(width, Math.max(TextFit.naturalWidth(words.slice(0, i).join(" "), font),
                                             TextFit.naturalWidth(words.slice(i).join(" "), font)))
        }
        return width
    }
    // A GameControlButton's width at `mm` with its title on `lines` lines.
    function buttonWidth(title, mm, lines) {
        return 14 + Math.ceil(root.titleWidth(title, mm, lines)) + 1 + 12 + Math.round(60 * mm)
    }
    // The source picker's: its label beside its two 60-point segments, padded by 3 (see
    // MotionGameControlSourcePicker).
    function pickerWidth(mm) {
        return 14 + Math.ceil(TextFit.naturalWidth(picker.label, root.titleFont(mm))) + 12
               + 2 * Math.round(60 * mm) + 2 + 6
    }
    function controlHeight(control, mm) {
        return Math.round(60 * mm) + (control === picker ? 6 : 0)
    }

    // The multiplier of a title pixel size from largestM down to smallestM.
    function multiplierAt(size) {
        return size === Math.round(20 * largestM) ? largestM : size / 20
    }
    function widthsAt(mm, lines) {
        return shownControls.map(control => control === picker ? root.pickerWidth(mm)
                                                               : root.buttonWidth(control.text, mm, lines))
    }

    // The largest multiplier from largestM down to smallestM (a title pixel at a time) at which the shown
    // controls are all in sight: under each other below the preview, or beside it within roomWidth under
    // each other or in rows, their titles on one line, else on two. The picker's label stays on one line.
    // Where none is, the largest at which each control is within roomWidth, the controls scrolling beside
    // the preview; where none is either, the smallest (narrowest is the room the screen leaves them).
    function fit() {
        const shown = shownControls
        const room = roomHeight + 0.5
        let scrolling = null
        for (let size = Math.round(20 * largestM); size >= Math.round(20 * smallestM); --size) {
            const mm = root.multiplierAt(size)
            const heights = shown.map(control => root.controlHeight(control, mm))
            const column = heights.reduce((sum, height) => sum + height, 0) + (shown.length - 1) * spacing
            if (column + previewHeight <= room)
                return { m: mm, compact: false }
            for (const lines of [1, 2]) {
                const widths = root.widthsAt(mm, lines)
                if (Math.max(...widths) > roomWidth)
                    continue
                const rows = root.rowsOf(widths).count
                if (column <= room || rows * Math.max(...heights) + (rows - 1) * spacing <= room)
                    return { m: mm, compact: lines > 1 }
                scrolling = scrolling || { m: mm, compact: lines > 1 }
            }
        }
        return scrolling || { m: root.multiplierAt(Math.round(20 * smallestM)), compact: true }
    }

    required property HeadControlledGameViewModel model
    readonly property bool keyboard: root.model.isKeyboardDebugEnabled
    // CervicalMonitoringSource: camera is 0, the earbuds 1.
    readonly property bool camera: root.model.selectedControlSource === 0
    readonly property HeadGameAirPodsCameraCorrection correction: root.model.airPodsCameraCorrection

    objectName: "starshipControlColumn"
    width: flows ? rowsInRoom.width : widest
    // Its rows stand at the trailing side.
    layoutDirection: Qt.RightToLeft
    spacing: 10

    GameControlButton {
        m: root.m
        maximumWidth: root.compact ? root.buttonWidth(text, root.m, 2) : Infinity
        objectName: "cameraModeButton"
        titleKey: "切换视角"
        symbol: StarshipScreenRules.cameraModeIcon(root.model.cameraModeName)
        onClicked: root.model.cycleCameraMode()
    }
    GameControlButton {
        m: root.m
        maximumWidth: root.compact ? root.buttonWidth(text, root.m, 2) : Infinity
        objectName: "cameraPreviewButton"
        visible: !root.keyboard && root.camera
        titleKey: root.model.showCameraPreview ? "隐藏摄像头预览" : "显示摄像头预览"
        symbol: root.model.showCameraPreview ? "video.fill" : "video.slash.fill"
        onClicked: root.model.showCameraPreview = !root.model.showCameraPreview
    }
    GameControlButton {
        m: root.m
        maximumWidth: root.compact ? root.buttonWidth(text, root.m, 2) : Infinity
        objectName: "correctionToggleButton"
        visible: !root.keyboard && !root.camera
        titleKey: root.correction.isEnabled ? "关闭摄像头辅助纠偏" : "开启摄像头辅助纠偏"
        symbol: root.correction.isEnabled ? "video.fill" : "video.slash.fill"
        selected: root.correction.isEnabled
        onClicked: root.correction.toggle()
    }
    GameControlButton {
        m: root.m
        maximumWidth: root.compact ? root.buttonWidth(text, root.m, 2) : Infinity
        objectName: "correctionPreviewButton"
        visible: !root.keyboard && !root.camera && root.correction.isRunning
        titleKey: root.correction.showPreview ? "隐藏摄像头预览" : "显示摄像头预览"
        symbol: root.correction.showPreview ? "eye.slash" : "eye"
        onClicked: root.correction.showPreview = !root.correction.showPreview
    }
    GameControlButton {
        m: root.m
        maximumWidth: root.compact ? root.buttonWidth(text, root.m, 2) : Infinity
        objectName: "calibrateAirPodsButton"
        visible: !root.keyboard && !root.camera
        enabled: root.model.canCalibrateAirPods
        titleKey: "校准 AirPods"
        symbol: "scope"
        onClicked: root.model.presentAirPodsCalibration()
    }
    MotionGameControlSourcePicker {
        id: picker
        readonly property string label: L10n.tr(MotionSetupRules.controlSourceLabelKey(selectedSource)) + L10n.refresh
        m: root.m
        objectName: "controlSourcePicker"
        visible: !root.keyboard
        selectedSource: root.model.selectedControlSource
        onSelect: function(source) { root.model.selectControlSourceValue(source) }
    }
}
