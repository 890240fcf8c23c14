import QtQuick 2.12
import "../../Common"

// The waiting window while a host is being matched: the model's tips in
// turn, each for ten seconds, the first at once.
BaseWindow {
    id: root

    property var model: matchHostToOrder
    // The tip shown at the next firing.
    property int ref: 0

    // Shows the window and starts the tips from the first.
    function play() {
        show()
        requestActivate()
        ref = 0
        // The first tip at once, then one every ten seconds.
        nextTip()
        tipTimer.restart()
    }

    function pause() {
        if (tipTimer.running)
            tipTimer.stop()
    }

    function stop() {
        tipTimer.stop()
        hide()
    }

    // An empty list has no tip to show; a list that shrank starts over.
    function nextTip() {
        var tips = root.model ? root.model.tlist : null
        if (!tips || tips.length === 0) {
            tipText.text = ""
            ref = 0
            return
        }
        if (ref >= tips.length)
            ref = 0
        tipText.text = tips[ref]
        ref = (ref + 1) % tips.length
    }

    width: 400
    height: 312
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "#FF292A2F"

    Timer {
        id: tipTimer
        objectName: "tipTimer"
        interval: 10000
        repeat: true
        onTriggered: root.nextTip()
    }

    AnimatedImage {
        objectName: "waitingAnimation"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 41
        width: 180
        height: 140
        source: "qrc:/resource/common/default_apng_waiting.apng"
        playing: root.visible
    }

    PlainText {
        id: tipText
        objectName: "tipText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 197
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "#FFA2A3A5"
        font.pixelSize: 14
    }

    Button2 {
        objectName: "cancelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: 104
        height: 32
        radius: 16
        text: qsTr("取消匹配")
        font.pixelSize: 14
        normalTextColor: "#FFD4D4D5"
        normalBorderColor: "#FF747578"
        hoverBorderColor: "#FFD4D4D5"
        onPressed: root.model.pauseMatch()
    }
}
