import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A section of training features: the section header over a grid of cards whose columns follow the
// width and the display point multiplier. A click on a card asks to open it; while an opening is pending
// every card is disabled and the pending one shows a progress indicator.
Item {
    id: root

    property string section: "training"
    // [{id, title, description, tags, iconKind, iconName}], in display order.
    property var features: []
    // The id of the feature being opened, or "" for none.
    property string pendingFeatureID: ""

    signal openFeature(var feature)

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property var sectionInfo: ShellCatalogue.section(section)
    readonly property string title: L10n.tr(sectionInfo.title || "") + L10n.refresh
    // The toolbar looks the key up itself.
    readonly property string navigationTitle: sectionInfo.title || ""
    readonly property var grid: ShellLayout.gridLayout(section, width, m)
    readonly property bool isTraining: section === "training"

    Flickable {
        id: flickable
        objectName: "sectionScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ShownScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: root.width - 32
            spacing: 24

            EmptyStateView {
                objectName: "sectionHeader"
                iconName: root.sectionInfo.systemImageName || ""
                title: root.title
                message: L10n.tr(root.sectionInfo.subtitle || "") + L10n.refresh
                assetIconName: root.isTraining ? "training-module" : ""
                iconBackgroundColor: root.isTraining ? "black" : "transparent"
                titleFont.pixelSize: 24 * root.m
                messageFont.pixelSize: 17 * root.m
                Layout.fillWidth: true
            }

            GridLayout {
                objectName: "featureGrid"
                columns: root.grid.columns
                columnSpacing: root.grid.spacing
                rowSpacing: root.grid.spacing
                Layout.topMargin: 8
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

                Repeater {
                    model: root.features

                    AbstractButton {
                        id: cell
                        objectName: "featureCell_" + modelData.id
                        readonly property bool pending: root.pendingFeatureID === modelData.id
                        enabled: root.pendingFeatureID === ""
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        padding: 0
                        Accessible.name: L10n.tr(modelData.title) + L10n.refresh
                        Layout.preferredWidth: root.grid.cellWidth
                        Layout.alignment: Qt.AlignTop
                        onClicked: root.openFeature(modelData)

                        contentItem: FeatureCardView {
                            id: card
                            objectName: "featureCard_" + modelData.id
                            feature: modelData
                            style: root.grid.cardStyle
                            availableWidth: root.grid.cardWidth
                            opacity: cell.enabled || cell.pending ? 1 : 0.6
                            // Hover and keyboard focus show on the card's border.
                            border.width: cell.visualFocus ? 2 : 1
                            border.color: (cell.hovered || cell.visualFocus) && cell.enabled
                                          ? root.palette.highlight
                                          : Qt.rgba(card.secondaryColor.r, card.secondaryColor.g, card.secondaryColor.b, 0.1)
                        }
                        background: null

                        BusyIndicator {
                            objectName: "pendingIndicator_" + modelData.id
                            visible: cell.pending
                            running: cell.pending
                            width: 28
                            height: 28
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 12
                        }
                    }
                }
            }
        }
    }
}
