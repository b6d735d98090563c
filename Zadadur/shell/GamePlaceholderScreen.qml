import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The screen of a destination whose real screen is not built yet: its title, a short note and a way
// back. Pushed onto the main window's stack; going back pops it (or asks the owner, outside a stack).
Item {
    id: root

    // The screen's title, an untranslated key.
    property string titleKey
    // Off for screens that are a section's root rather than pushed.
    property bool showsBackButton: true
    readonly property string title: L10n.tr(titleKey) + L10n.refresh
    readonly property real m: AppDisplayLayout.displayPointMultiplier

    signal dismissRequested()

    // Screens are created for each opening and pushed as items, which a stack does not destroy itself.
    StackView.onRemoved: destroy()

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    Button {
        objectName: "backButton"
        visible: root.showsBackButton
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        font.pixelSize: Math.round(15 * root.m)
        text: L10n.tr("返回") + L10n.refresh
        onClicked: root.dismiss()
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 640)
        spacing: 12

        SymbolIcon {
            name: "hammer"
            color: root.palette.highlight
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.round(42 * root.m)
            Layout.preferredHeight: Math.round(42 * root.m)
        }
        Label {
            objectName: "placeholderTitle"
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: Math.round(24 * root.m)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "placeholderMessage"
            text: L10n.tr("此功能即将推出。") + L10n.refresh
            font.pixelSize: Math.round(17 * root.m)
            color: root.palette.placeholderText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
