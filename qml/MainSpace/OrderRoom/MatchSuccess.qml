import QtQuick 2.12
import "../../Common"

// A host was matched: shows the host's nickname for two seconds, then
// enters the host's room.
BaseWindow {
    id: root

    property string proContent

    function showAndActive() {
        show()
        requestActivate()
        enterTimer.restart()
    }

    width: 400
    height: 312
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "#FF292A2F"

    Timer {
        id: enterTimer
        objectName: "enterTimer"
        interval: 2000
        onTriggered: {
            matchHostToOrder.BossEnterRoom()
            root.hide()
        }
    }

    AnimatedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 41
        width: 180
        height: 140
        source: "qrc:/resource/common/default_apng_waiting.apng"
        playing: root.visible
    }

    PlainText {
        objectName: "contentText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 197
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.proContent
        color: "#FFA2A3A5"
        font.pixelSize: 14
    }
}
