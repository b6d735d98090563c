import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The Starship status bar: where the player looks, the title, the supply and status lines, the six
// flight metrics (in one row when the bar is wide enough, else in two rows of three) and the exit button.
Rectangle {
    id: root

    required property HeadControlledGameViewModel model
    // The screen may draw the bar smaller than the rest where it has little room (see StarshipScreenRules).
    property real m: AppDisplayLayout.displayPointMultiplier
    readonly property var metrics: StarshipScreenRules.hudMetrics(root.model.distanceTraveled, root.model.resolvedSupplies,
                                                                  root.model.fuel, root.model.combo, root.model.stability)
    // The leading group is 440 wide in the wide layout, the filler between it and the metrics takes a
    // column spacing on either side.
    readonly property real contentWidth: root.width - 2 * 18 - 20 - exitButton.width
    readonly property bool wide: root.contentWidth >= 440 + 2 * 28 + metricsRowMeasure.implicitWidth

    signal exitRequested()

    objectName: "starshipStatusBar"
    implicitHeight: layout.implicitHeight + 2 * 15
    radius: 16
    color: Qt.rgba(0, 0, 0, 0.62)

    component MetricTile: ColumnLayout {
        id: tile
        required property var modelData
        // The shown tiles' titles share one size; the unseen measure's stay at their designed size.
        property FitGroup titleGroup: null
        property real m: AppDisplayLayout.displayPointMultiplier
        readonly property string unit: tile.modelData.unitKey.length > 0 ? L10n.tr(tile.modelData.unitKey) + L10n.refresh : ""
        spacing: 8
        // No wider than its ideal width. Its rows' widths follow the tile's: left to its rows, its widest
        // would feed the tile's own width back into its size, a loop Qt's layouts give up on after two
        // rounds, leaving the bar laid out for the size it had before.
        Layout.maximumWidth: Layout.preferredWidth
        // Never narrower than its title's longest word or its value at the smallest size, with its unit.
        Layout.minimumWidth: Math.max(86, titleIcon.width + titleRow.spacing + titleLabel.floorWidth,
                                      Math.ceil(valueLabel.widestLine * valueLabel.minimumScale) + 2
                                      + (unitLabel.visible ? 4 + unitLabel.implicitWidth : 0))
        // A shrunk value leaves the tile shorter than its neighbours: the titles stay in line.
        Layout.alignment: Qt.AlignTop
        // Its ideal width holds the value at its designed size; a narrower column shrinks the value.
        Layout.preferredWidth: Math.max(titleIcon.width + titleRow.spacing + Math.ceil(titleLabel.widestLine),
                                        Math.ceil(valueLabel.widestLine) + (unitLabel.visible ? 4 + unitLabel.implicitWidth : 0))
        Accessible.role: Accessible.StaticText
        Accessible.name: L10n.tr(tile.modelData.titleKey) + L10n.refresh
        Accessible.description: tile.unit.length > 0 ? tile.modelData.value + " " + tile.unit : tile.modelData.value

        Row {
            id: titleRow
            spacing: 6
            SymbolIcon {
                id: titleIcon
                anchors.verticalCenter: parent.verticalCenter
                name: tile.modelData.icon
                color: Qt.rgba(1, 1, 1, 0.8)
                width: Math.round(20 * tile.m)
                height: width
            }
            FittedText {
                id: titleLabel
                objectName: "metricTitle_" + tile.modelData.id
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, tile.width - titleIcon.width - titleRow.spacing)
                text: L10n.tr(tile.modelData.titleKey) + L10n.refresh
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                designFont: Qt.font({ pixelSize: Math.round(20 * tile.m), weight: Font.DemiBold })
                fitGroup: tile.titleGroup
            }
        }
        Row {
            spacing: 4
            FittedText {
                id: valueLabel
                objectName: "metricValue_" + tile.modelData.id
                width: Math.max(Math.ceil(valueLabel.widestLine * valueLabel.minimumScale) + 2,
                                Math.min(Math.ceil(valueLabel.widestLine),
                                         tile.width - (unitLabel.visible ? 4 + unitLabel.implicitWidth : 0)))
                text: tile.modelData.value
                textFormat: Text.PlainText
                color: "white"
                designFont: Qt.font({ family: AppFonts.tabularDigitsFamily, pixelSize: Math.round(36 * tile.m), bold: true })
                maximumLineCount: 1
            }
            Label {
                id: unitLabel
                visible: tile.unit.length > 0
                anchors.baseline: valueLabel.baseline
                text: tile.unit
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Math.round(20 * tile.m)
                font.weight: Font.DemiBold
                maximumLineCount: 1
            }
        }
    }

    // The metrics row at its ideal width, measured unseen to choose the layout (a hidden layout would
    // measure nothing).
    RowLayout {
        id: metricsRowMeasure
        opacity: 0
        enabled: false
        Accessible.ignored: true
        spacing: 18
        Repeater {
            model: root.metrics
            delegate: MetricTile {
                m: root.m
            }
        }
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 15
        anchors.bottomMargin: 15
        spacing: 20

        GridLayout {
            objectName: root.wide ? "wideStatusLayout" : "compactStatusLayout"
            columns: root.wide ? 3 : 1
            columnSpacing: 28
            rowSpacing: 18
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            RowLayout {
                id: leadingGroup
                spacing: 16
                Layout.preferredWidth: root.wide ? 440 : -1
                Layout.maximumWidth: root.wide ? 440 : Number.POSITIVE_INFINITY
                Layout.fillWidth: !root.wide
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter

                DirectionIndicatorView {
                    objectName: "statusDirection"
                    direction: root.model.currentDirection
                    showBackground: false
                    m: root.m
                    // The frame grows with the symbol it holds.
                    Layout.preferredWidth: Math.round(86 * root.m)
                    Layout.alignment: Qt.AlignTop
                }
                ColumnLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop

                    // Aligned by the layout's direction, not by the text's: a Latin name in a
                    // right-to-left layout stands on the right with the lines below it.
                    Label {
                        objectName: "starshipTitle"
                        text: L10n.tr("头控星舰") + L10n.refresh
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: Math.round(22 * root.m)
                        font.bold: true
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "supplyStatus"
                        horizontalAlignment: Text.AlignLeft
                        text: root.model.supplyStatusText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.95)
                        font.pixelSize: Math.round(20 * root.m)
                        font.weight: Font.DemiBold
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "statusMessage"
                        horizontalAlignment: Text.AlignLeft
                        visible: root.model.statusMessage.length > 0
                        text: root.model.statusMessage
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.72)
                        font.pixelSize: Math.round(20 * root.m)
                        font.weight: Font.Medium
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "cameraViewLine"
                        horizontalAlignment: Text.AlignLeft
                        visible: root.model.cameraModeName === "free"
                        text: root.model.cameraViewText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 0, 0.85)
                        font.pixelSize: Math.round(20 * root.m)
                        font.weight: Font.Medium
                        font.family: "monospace"
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
            Item {
                visible: root.wide
                Layout.fillWidth: true
            }
            GridLayout {
                objectName: "statusMetrics"
                columns: root.wide ? 6 : 3
                columnSpacing: root.wide ? 18 : 24
                rowSpacing: 14
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                Layout.fillWidth: !root.wide
                Accessible.role: Accessible.Grouping
                Accessible.name: L10n.tr("飞行数据") + L10n.refresh

                FitGroup {
                    id: metricTitles
                }
                Repeater {
                    model: root.metrics
                    delegate: MetricTile {
                        titleGroup: metricTitles
                        m: root.m
                    }
                }
            }
        }

        AbstractButton {
            id: exitButton
            objectName: "statusExitButton"
            hoverEnabled: true
            implicitWidth: Math.round(60 * root.m)
            implicitHeight: Math.round(60 * root.m)
            Layout.alignment: Qt.AlignTop
            ToolTip.visible: hovered
            ToolTip.text: L10n.tr("退出") + L10n.refresh
            Accessible.name: L10n.tr("退出") + L10n.refresh
            contentItem: Item {
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "xmark.circle.fill"
                    color: "white"
                    width: Math.round(30 * root.m)
                    height: width
                }
            }
            onClicked: root.exitRequested()
        }
    }
}
