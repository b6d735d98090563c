import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The references' content, 16 points apart below 10 points of padding: why neck posture matters, then each
// outside reference: its title (in its own wording, never looked up), a link "查看原文" that opens its address
// in the desktop's browser, and its summary (looked up) in italics beside a thin accent bar; a divider
// between entries. Nothing is fetched.
ColumnLayout {
    id: root

    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property var references: MonitoringViewRules.referenceList()

    spacing: 16
    Layout.fillWidth: true
    Layout.topMargin: 10

    Label {
        text: L10n.tr("为什么要关注颈椎姿态？以下是权威来源的观点。") + L10n.refresh
        font.pixelSize: Math.round(14 * root.m)
        color: AppPalette.secondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Repeater {
        model: root.references
        delegate: ColumnLayout {
            id: entry
            required property var modelData
            required property int index
            spacing: 16
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 7
                Layout.fillWidth: true

                Label {
                    objectName: "referenceTitle"
                    text: entry.modelData.title
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(15 * root.m)
                    font.weight: Font.DemiBold
                    color: AppPalette.primary
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                AbstractButton {
                    id: link
                    objectName: "referenceLink"
                    readonly property url url: entry.modelData.url
                    text: L10n.tr("查看原文") + L10n.refresh
                    font.pixelSize: Math.round(14 * root.m)
                    font.weight: Font.Medium
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.description: url
                    onClicked: Qt.openUrlExternally(url)

                    contentItem: RowLayout {
                        spacing: 6
                        SymbolIcon {
                            name: "arrow.up.right.square"
                            color: AppPalette.accent
                            Layout.preferredWidth: link.font.pixelSize
                            Layout.preferredHeight: link.font.pixelSize
                            Accessible.ignored: true
                        }
                        Label {
                            text: link.text
                            font.pixelSize: link.font.pixelSize
                            font.weight: link.font.weight
                            font.underline: link.hovered
                            color: AppPalette.accent
                        }
                    }
                    background: Item {}
                }
                RowLayout {
                    spacing: 9
                    Layout.fillWidth: true

                    Rectangle {
                        radius: 1
                        color: AppPalette.withOpacity(AppPalette.secondary, 0.45)
                        Layout.preferredWidth: 3
                        Layout.fillHeight: true
                    }
                    Label {
                        objectName: "referenceSummary"
                        text: L10n.tr(entry.modelData.summary) + L10n.refresh
                        font.pixelSize: Math.round(14 * root.m)
                        font.italic: true
                        color: AppPalette.withOpacity(AppPalette.primary, 0.8)
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
            Loader {
                active: entry.index < root.references.length - 1
                visible: active
                Layout.fillWidth: true
                sourceComponent: Rectangle {
                    objectName: "referenceDivider"
                    implicitHeight: 1
                    color: AppPalette.separator
                }
            }
        }
    }
}
