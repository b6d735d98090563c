import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The monitoring screens' card style: padding 16 on all sides, the full available width, a rounded
// rectangle of radius 8 filled with the control background and stroked 1 point wide with the separator
// colour at opacity 0.55. The side panel's status panels and disclosures use the same frame with their own
// fill, stroke and padding. Children are stacked in a column, leading-aligned.
Control {
    id: root

    property color fillColor: AppPalette.controlBackground
    property color strokeColor: AppPalette.withOpacity(AppPalette.separator, 0.55)
    property real strokeWidth: 1
    default property alias content: column.data

    padding: 16
    spacing: 10
    Layout.fillWidth: true

    contentItem: ColumnLayout {
        id: column
        spacing: root.spacing
    }
    background: Rectangle {
        radius: 8
        color: root.fillColor
        border.width: root.strokeWidth
        border.color: root.strokeColor
    }
}
