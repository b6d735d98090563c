import QtQuick
import QtQuick.Controls
import Zadadur

// The display-size picker, bound to the stored "Zadadur.displayMode". Hosts choose whether the title
// shows and which font it uses; where title and picker do not fit side by side, the picker stands
// under the title.
StackingRow {
    id: root

    property bool labelVisible: true
    property font font: Qt.font({ pixelSize: 17 })

    Label {
        objectName: "displayPickerTitle"
        visible: root.labelVisible
        text: L10n.tr("大屏显示") + L10n.refresh
        font: root.font
        wrapMode: Text.WordWrap
        width: Math.min(implicitWidth, root.width)
        // Beside the picker, on the line of the picker's text.
        height: root.stacked ? implicitHeight : Math.max(implicitHeight, combo.height)
        verticalAlignment: Text.AlignVCenter
    }

    FittedComboBox {
        id: combo
        objectName: "displayModePicker"
        model: ShellCatalogue.displayModes
        entryTitles: {
            L10n.refresh
            return ShellCatalogue.displayModes.map(mode => L10n.tr(mode.title))
        }
        font: root.font
        currentIndex: {
            for (let i = 0; i < model.length; ++i) {
                if (model[i].id === ShellSettings.displayMode)
                    return i
            }
            return 0
        }
        onActivated: index => ShellSettings.displayMode = model[index].id
        // As wide as its widest entry where there is room, else as wide as there is.
        width: Math.min(implicitWidth, root.width)

        // Only while the picker is in a window: a hover can reach it while its window is being torn down.
        ToolTip.visible: hovered && combo.Window.window !== null
        ToolTip.delay: 600
        ToolTip.text: L10n.tr("使用更大的字号、图标和控件；内容按窗口空间重新排版") + L10n.refresh
    }
}
