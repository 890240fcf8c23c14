import QtQuick 2.12
import "../../../Common"

// The game's countdown in seconds: drops by one a second down to `minValue`
// and stays there; the game model restarts it with new values.
CircleProgress {
    id: root

    function start() {
        timer.start()
    }

    width: 32
    height: 32
    minValue: 0
    maxValue: 20
    value: 20
    clockwise: false

    Timer {
        id: timer
        objectName: "countDownTimer"
        interval: 1000
        repeat: true
        onTriggered: {
            if (root.value === root.minValue)
                stop()
            else
                root.value -= 1
        }
    }

    Connections {
        target: GuessInModel
        function onSigCountDown(maxCount, currentCount) {
            timer.stop()
            root.maxValue = maxCount
            root.value = currentCount
            timer.start()
        }
    }

    Row {
        anchors.centerIn: parent
        height: seconds.height

        CommonText {
            id: seconds
            objectName: "seconds"
            text: root.value
            color: "#FF3EC4FF"
            font.pixelSize: 14
            font.bold: true
        }

        CommonText {
            anchors.bottom: parent.bottom
            text: "s"
            color: "#FF3EC4FF"
            font.pixelSize: 10
            font.bold: true
        }
    }
}
