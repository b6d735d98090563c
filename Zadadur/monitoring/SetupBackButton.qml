import QtQuick
import QtQuick.Controls
import Zadadur

// "返回" at the top leading corner of a full-window setup step that a game screen lays over its own exit.
Button {
    objectName: "setupBackButton"
    anchors.left: parent.left
    anchors.top: parent.top
    anchors.margins: 16
    text: L10n.tr("返回") + L10n.refresh
    font.pixelSize: Math.round(15 * AppDisplayLayout.displayPointMultiplier)
}
