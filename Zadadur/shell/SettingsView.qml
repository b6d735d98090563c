import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The settings page: display size, appearance, language and the version, on one scrolling column at
// most 760 points wide. It only writes the stored settings; the main window and the localization apply
// them.
Item {
    id: root

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property string navigationTitle: "设置"
    readonly property string title: L10n.tr(navigationTitle) + L10n.refresh
    readonly property color secondaryColor: palette.placeholderText
    readonly property var appearanceInfo: {
        const all = ShellCatalogue.appearances
        for (let i = 0; i < all.length; ++i) {
            if (all[i].id === ShellSettings.appearance)
                return all[i]
        }
        return all[0]
    }

    function pt(size) { return Math.round(size * m) }

    component SectionCard: Rectangle {
        id: card
        property string heading
        property string symbol
        property real spacing: 18
        default property alias content: body.data

        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 2 * 24
        radius: 16
        color: root.palette.base
        border.width: 1
        border.color: root.palette.mid

        ColumnLayout {
            id: body
            x: 24
            y: 24
            width: card.width - 48
            spacing: card.spacing

            // Placed by anchors: a layout row would keep the wrapping heading's earlier height and let
            // the next row run into it.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(headingSymbol.height, headingText.implicitHeight)
                SymbolIcon {
                    id: headingSymbol
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.topMargin: Math.max(0, (Math.min(headingText.implicitHeight, headingText.font.pixelSize * 1.4) - height) / 2)
                    width: root.pt(18)
                    height: root.pt(18)
                    name: card.symbol
                    color: root.palette.text
                }
                // A longer heading wraps before it shrinks below the cards' body text.
                FittedText {
                    id: headingText
                    objectName: "settingsCardHeading"
                    anchors.left: headingSymbol.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    text: card.heading
                    designFont: Qt.font({ pixelSize: root.pt(18), weight: Font.DemiBold })
                    minimumScale: root.pt(17) / root.pt(18)
                    color: root.palette.text
                }
            }
        }
    }

    component BodyText: Label {
        property real size: 17
        property bool secondary: false
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: root.pt(size)
        color: secondary ? root.secondaryColor : root.palette.text
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    Flickable {
        objectName: "settingsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ShownScrollBar {}

        ColumnLayout {
            id: column
            objectName: "settingsColumn"
            width: Math.min(root.width - 64, 760)
            x: (root.width - width) / 2
            y: 32
            spacing: 24

            RowLayout {
                spacing: 16
                Rectangle {
                    objectName: "settingsHeaderTile"
                    Layout.preferredWidth: 56
                    Layout.preferredHeight: 56
                    radius: 14
                    color: Qt.rgba(root.palette.highlight.r, root.palette.highlight.g, root.palette.highlight.b, 0.12)
                    SymbolIcon {
                        anchors.centerIn: parent
                        // The tile stays 56 points whatever the display size; the symbol stays inside it.
                        width: Math.min(root.pt(40), 44)
                        height: width
                        name: "gearshape.fill"
                        color: root.palette.highlight
                    }
                }
                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    FittedText {
                        objectName: "settingsTitle"
                        text: root.title
                        designFont: Qt.font({ pixelSize: root.pt(32), weight: Font.Bold })
                        color: root.palette.windowText
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                    }
                    BodyText {
                        objectName: "settingsSubtitle"
                        text: L10n.tr("调整 Zadadur 的外观和偏好。") + L10n.refresh
                        secondary: true
                    }
                }
            }

            SectionCard {
                objectName: "displaySection"
                heading: L10n.tr("大屏与远距离使用") + L10n.refresh
                symbol: "tv"

                AppDisplayPicker {
                    font.pixelSize: root.pt(17)
                    Layout.fillWidth: true
                }
                BodyText {
                    text: L10n.tr("大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。") + L10n.refresh
                }
                BodyText {
                    text: L10n.tr("建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。") + L10n.refresh
                    size: 15
                    secondary: true
                }
            }

            SectionCard {
                objectName: "appearanceSection"
                heading: L10n.tr("外观") + L10n.refresh
                symbol: "circle.lefthalf.filled"

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Label {
                        text: L10n.tr("系统主题") + L10n.refresh
                        font.pixelSize: root.pt(17)
                        font.weight: Font.DemiBold
                    }
                    // Segments side by side, as wide as their titles, where the card has room for
                    // them; else under each other across the card.
                    StackingRow {
                        id: appearancePicker
                        objectName: "appearancePicker"
                        columnSpacing: 0
                        rowSpacing: 0
                        Layout.fillWidth: true
                        Accessible.role: Accessible.PageTabList
                        Accessible.name: L10n.tr("系统主题") + L10n.refresh

                        FitGroup {
                            id: appearanceTitles
                        }
                        Repeater {
                            model: ShellCatalogue.appearances
                            Button {
                                id: option
                                objectName: "appearanceOption_" + modelData.id
                                // The stored value decides; a click only writes it.
                                readonly property bool selected: ShellSettings.appearance === modelData.id
                                Accessible.checkable: true
                                Accessible.checked: selected
                                font.pixelSize: root.pt(15)
                                text: L10n.tr(modelData.title, modelData.titleDisambiguation) + L10n.refresh
                                onClicked: ShellSettings.appearance = modelData.id
                                width: appearancePicker.stacked ? appearancePicker.width : implicitWidth
                                contentItem: RowLayout {
                                    spacing: 6
                                    SymbolIcon {
                                        name: modelData.symbolName
                                        color: option.selected ? root.palette.highlightedText : root.palette.buttonText
                                        Layout.preferredWidth: root.pt(15)
                                        Layout.preferredHeight: root.pt(15)
                                    }
                                    FittedText {
                                        text: option.text
                                        designFont: option.font
                                        fitGroup: appearanceTitles
                                        color: option.selected ? root.palette.highlightedText : root.palette.buttonText
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: Math.ceil(widestLine) + 1
                                    }
                                }
                                background: Rectangle {
                                    implicitHeight: root.pt(15) * 2.2
                                    color: option.selected ? root.palette.highlight : root.palette.button
                                    border.width: 1
                                    border.color: root.palette.mid
                                    radius: 6
                                }
                            }
                        }
                    }
                    BodyText {
                        objectName: "appearanceDescription"
                        text: L10n.tr(root.appearanceInfo.description) + L10n.refresh
                        size: 15
                        secondary: true
                    }
                }
            }

            SectionCard {
                objectName: "languageSection"
                heading: L10n.tr("语言") + L10n.refresh
                symbol: "globe"

                StackingRow {
                    id: languageRow
                    Layout.fillWidth: true
                    Label {
                        text: L10n.tr("语言") + L10n.refresh
                        font.pixelSize: root.pt(17)
                        wrapMode: Text.WordWrap
                        width: Math.min(implicitWidth, languageRow.width)
                        // Beside the picker, on the line of the picker's text.
                        height: languageRow.stacked ? implicitHeight : Math.max(implicitHeight, languagePicker.height)
                        verticalAlignment: Text.AlignVCenter
                    }
                    FittedComboBox {
                        id: languagePicker
                        objectName: "languagePicker"
                        model: L10n.languages
                        textRole: "displayName"
                        entryTitles: L10n.languages.map(language => language.displayName)
                        font.pixelSize: root.pt(17)
                        currentIndex: {
                            for (let i = 0; i < model.length; ++i) {
                                if (model[i].id === L10n.languageId)
                                    return i
                            }
                            return 0
                        }
                        onActivated: index => L10n.setLanguageId(model[index].id)
                        width: Math.min(implicitWidth, languageRow.width)
                    }
                }
                BodyText {
                    text: L10n.tr("选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。") + L10n.refresh
                    size: 15
                    secondary: true
                }
            }

            SectionCard {
                objectName: "aboutSection"
                heading: L10n.tr("关于 Zadadur") + L10n.refresh
                symbol: "info.circle.fill"
                spacing: 16

                StackingRow {
                    id: versionRow
                    Layout.fillWidth: true
                    Label {
                        id: versionTitle
                        text: L10n.tr("版本") + L10n.refresh
                        font.pixelSize: root.pt(17)
                        width: Math.min(implicitWidth, versionRow.width)
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "versionText"
                        text: AppInfo.versionText
                        font.pixelSize: root.pt(17)
                        color: root.secondaryColor
                        wrapMode: Text.WordWrap
                        // At the far side while beside its title.
                        width: versionRow.stacked ? Math.min(implicitWidth, versionRow.width)
                                                  : versionRow.width - versionTitle.width - versionRow.spacing
                        horizontalAlignment: versionRow.stacked ? Text.AlignLeft : Text.AlignRight
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: root.palette.mid
                }
                BodyText {
                    text: L10n.tr("专注脊柱健康") + L10n.refresh
                    secondary: true
                }
            }
        }
    }
}
