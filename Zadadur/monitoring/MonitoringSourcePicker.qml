import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The segmented picker "监测方式": one segment per monitoring source in the model's order, each a symbol and
// its title at size 15. It shows the model's selectedMonitoringSource and owns no state: a click hands the
// new source to switchSource() on the next turn of the event loop, and every segment goes straight back to
// showing the model (so a switch that the model refuses, or has not made yet, shows the source still in
// effect). Disabled while monitoring runs.
Control {
    id: root

    required property MonitoringScreenViewModel viewModel
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    enabled: !viewModel.isMonitoring
    padding: 2
    font.pixelSize: Math.round(15 * m)
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: L10n.tr("监测方式") + L10n.refresh

    ButtonGroup {
        id: group
        exclusive: true
    }
    FitGroup {
        id: titles
    }

    contentItem: RowLayout {
        spacing: 2

        Repeater {
            model: MonitoringViewRules.monitoringSourceOptions()
            delegate: AbstractButton {
                id: option
                required property var modelData
                objectName: "sourceOption" + modelData.name.charAt(0).toUpperCase() + modelData.name.slice(1)
                readonly property int source: modelData.source

                function showModel() {
                    checked = Qt.binding(() => root.viewModel.selectedMonitoringSource === option.source)
                }

                checkable: true
                checked: root.viewModel.selectedMonitoringSource === option.source
                ButtonGroup.group: group
                text: L10n.tr(modelData.titleKey) + L10n.refresh
                font: root.font
                topPadding: 6
                bottomPadding: 6
                Layout.fillWidth: true
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                onClicked: {
                    const requested = option.source
                    for (let i = 0; i < group.buttons.length; ++i)
                        group.buttons[i].showModel()
                    Qt.callLater(() => root.viewModel.switchSource(requested))
                }

                contentItem: Item {
                    implicitWidth: optionRow.implicitWidth
                    implicitHeight: optionRow.implicitHeight

                    RowLayout {
                        id: optionRow
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        spacing: 6

                        SymbolIcon {
                            name: option.modelData.symbolName
                            color: AppPalette.primary
                            Layout.preferredWidth: option.font.pixelSize
                            Layout.preferredHeight: option.font.pixelSize
                            Accessible.ignored: true
                        }
                        // A longer title shrinks to fit its segment, then wraps; the segments' titles
                        // keep one size.
                        FittedText {
                            text: option.text
                            designFont: option.font
                            fitGroup: titles
                            color: AppPalette.primary
                            Layout.fillWidth: true
                            Layout.preferredWidth: Math.ceil(widestLine) + 1
                        }
                    }
                }
                background: Rectangle {
                    radius: 5
                    color: option.checked ? AppPalette.controlBackground : "transparent"
                    border.width: option.checked ? 1 : 0
                    border.color: AppPalette.separator
                }
            }
        }
    }
    background: Rectangle {
        radius: 7
        color: AppPalette.withOpacity(AppPalette.primary, 0.06)
    }
    opacity: enabled ? 1 : 0.5
}
