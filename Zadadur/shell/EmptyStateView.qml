import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// A centred block of icon, title, message and an optional button; the training grid's section header.
// Texts are shown as given (the caller looks them up).
ColumnLayout {
    id: root

    property string iconName
    property string title
    property string message
    // An image of resources/images shown instead of the symbol, on `iconBackgroundColor`.
    property string assetIconName
    property color iconBackgroundColor: "transparent"
    property font titleFont: Qt.font({ pixelSize: 20 })
    property font messageFont: Qt.font({ pixelSize: 15 })
    property string buttonTitle
    // A function without arguments; the button shows only with both a title and an action.
    property var action: null

    spacing: 12

    SymbolIcon {
        objectName: "emptyStateSymbol"
        visible: root.assetIconName === ""
        name: root.iconName
        color: root.palette.highlight
        Layout.topMargin: 16
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 42
        Layout.preferredHeight: 42
    }

    Rectangle {
        objectName: "emptyStateAsset"
        visible: root.assetIconName !== ""
        color: root.iconBackgroundColor
        radius: 14
        Layout.topMargin: 16
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 42 + 2 * 8
        Layout.preferredHeight: 42 + 2 * 8

        Image {
            anchors.centerIn: parent
            width: 42
            height: 42
            source: root.assetIconName !== "" ? ShellCatalogue.imageUrl(root.assetIconName) : ""
            sourceSize: Qt.size(84, 84)
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }
    }

    FittedText {
        objectName: "emptyStateTitle"
        text: root.title
        textFormat: Text.PlainText
        designFont: Qt.font({ family: root.titleFont.family, pixelSize: root.titleFont.pixelSize, weight: Font.DemiBold })
        // A word longer than the column shrinks rather than breaking.
        fitLines: 2
        color: root.palette.windowText
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.leftMargin: 16
        Layout.rightMargin: 16
    }

    Label {
        objectName: "emptyStateMessage"
        text: root.message
        textFormat: Text.PlainText
        font.family: root.messageFont.family
        font.pixelSize: root.messageFont.pixelSize
        color: root.palette.placeholderText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.bottomMargin: button.visible ? 0 : 16
    }

    Button {
        id: button
        objectName: "emptyStateButton"
        visible: root.buttonTitle !== "" && typeof root.action === "function"
        text: root.buttonTitle
        highlighted: true
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 16
        onClicked: root.action()
    }
}
