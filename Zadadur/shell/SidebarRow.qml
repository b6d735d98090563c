import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One sidebar row: the section's symbol and its title, selected when it is the shown section, framed
// when the keyboard is on it. A title too long for the row shrinks, then takes more lines; the row grows.
// The rows of one list name one `titleGroup`, so that their titles keep one size.
ItemDelegate {
    id: root

    // {id, title, systemImageName} of the section.
    property var section: ({})
    property bool selected: false
    property bool keyboardFocus: false
    property FitGroup titleGroup: null
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    objectName: "sidebarRow_" + (section.id || "")
    highlighted: selected
    implicitHeight: Math.max(Math.round(48 * m), implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 10
    rightPadding: 10
    topPadding: 2
    bottomPadding: 2
    Accessible.role: Accessible.ListItem
    Accessible.name: titleLabel.text
    Accessible.selectable: true
    Accessible.selected: selected

    // Inside the selection's colour, which the keyboard's row always has.
    Rectangle {
        objectName: "sidebarRowFocusFrame"
        anchors.fill: parent
        anchors.margins: 3
        visible: root.keyboardFocus
        color: "transparent"
        border.width: 2
        border.color: root.palette.highlightedText
        radius: 4
    }

    contentItem: RowLayout {
        spacing: Math.round(12 * root.m)

        SymbolIcon {
            name: root.section.systemImageName || ""
            color: root.highlighted ? root.palette.highlightedText : root.palette.text
            Layout.preferredWidth: Math.round(28 * root.m)
            Layout.preferredHeight: Math.round(20 * root.m)
            Layout.alignment: Qt.AlignVCenter
        }
        FittedText {
            id: titleLabel
            objectName: "sidebarRowTitle"
            text: L10n.tr(root.section.title || "") + L10n.refresh
            designFont: Qt.font({ pixelSize: Math.round(20 * root.m), weight: Font.DemiBold })
            fitGroup: root.titleGroup
            color: root.highlighted ? root.palette.highlightedText : root.palette.text
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
