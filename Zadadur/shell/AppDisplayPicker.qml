import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The display-size picker, bound to the stored "Zadadur.displayMode". Hosts choose whether the title
// shows and which font it uses.
RowLayout {
    id: root

    property bool labelVisible: true
    property font font: Qt.font({ pixelSize: 17 })

    spacing: 12

    Label {
        objectName: "displayPickerTitle"
        visible: root.labelVisible
        text: L10n.tr("大屏显示") + L10n.refresh
        font: root.font
    }

    ComboBox {
        id: combo
        objectName: "displayModePicker"
        model: ShellCatalogue.displayModes
        font: root.font
        implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, root.font.pixelSize * 2.2)
        // Wide enough for the longest row in the current language.
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < model.length; ++i)
                widest = Math.max(widest, metrics.advanceWidth(L10n.tr(model[i].title) + L10n.refresh))
            return Math.ceil(widest) + leftPadding + rightPadding + (indicator ? indicator.width : 0) + spacing + 8
        }
        currentIndex: {
            for (let i = 0; i < model.length; ++i) {
                if (model[i].id === ShellSettings.displayMode)
                    return i
            }
            return 0
        }
        displayText: currentIndex >= 0 ? L10n.tr(model[currentIndex].title) + L10n.refresh : ""
        onActivated: index => ShellSettings.displayMode = model[index].id
        Layout.fillWidth: !root.labelVisible

        delegate: ItemDelegate {
            required property var modelData
            required property int index
            width: combo.width
            text: L10n.tr(modelData.title) + L10n.refresh
            font: combo.font
            highlighted: combo.highlightedIndex === index
        }

        FontMetrics {
            id: metrics
            font: combo.font
        }

        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: L10n.tr("使用更大的字号、图标和控件；内容按窗口空间重新排版") + L10n.refresh
    }
}
