import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The diagnostics screens' footer: the colour legend of the page's skeleton and a note on what the
// page and the table show, on a translucent bar.
Rectangle {
    id: root

    // Lookup keys.
    property string note
    property string midlineTitle: "中轴/头部"
    property color fill: AppPalette.withOpacity(AppPalette.windowBackground, 0.82)
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    implicitHeight: row.implicitHeight + 20
    color: fill

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 14

        Repeater {
            model: [
                {key: root.midlineTitle, color: VisionSkeletonPalette.midline},
                {key: "身体左侧", color: VisionSkeletonPalette.left},
                {key: "身体右侧", color: VisionSkeletonPalette.right},
            ]

            RowLayout {
                id: entry

                required property var modelData

                spacing: 5

                SymbolIcon {
                    name: "circle.fill"
                    color: entry.modelData.color
                    Layout.preferredWidth: Math.round(10 * root.m)
                    Layout.preferredHeight: Math.round(10 * root.m)
                    Accessible.ignored: true
                }
                Label {
                    objectName: "legendTitle"
                    text: L10n.tr(entry.modelData.key) + L10n.refresh
                    font.pixelSize: Math.round(12 * root.m)
                }
            }
        }
        Rectangle {
            color: AppPalette.separator
            Layout.preferredWidth: 1
            Layout.preferredHeight: 18
        }
        Label {
            objectName: "legendNote"
            text: L10n.tr(root.note) + L10n.refresh
            color: AppPalette.secondary
            font.pixelSize: Math.round(12 * root.m)
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
