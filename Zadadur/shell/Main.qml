import QtQuick
import QtQuick.Controls
import Zadadur

ApplicationWindow {
    id: window
    width: 960
    height: 640
    visible: true
    title: "Zadadur"

    Label {
        objectName: "welcomeLine"
        anchors.centerIn: parent
        font.pixelSize: 28
        text: L10n.tr("颈椎健康监测") + L10n.refresh
    }
}
