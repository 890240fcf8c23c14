import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../VurAdir"

// The snap room's re-matching line: while the service looks for a new host
// for the buyer, a runner crosses a bar that fills in a minute and a counter
// shows the minutes and seconds spent. It also opens the host-lost and
// block-buyer dialogs when the quick-match logic asks for them.
Item {
    id: root

    // Seconds since re-matching began.
    property int progress: 0

    readonly property string startText: qsTr("正在重新匹配接待")

    function isRunning() {
        return timer.running
    }

    // A restart counts from 0 again, and the counter shows no stale time.
    function play() {
        progress = 0
        counter.text = startText
        timer.start()
    }

    function stop() {
        timer.stop()
    }

    function twoDigits(value) {
        var text = String(value)
        return text.length < 2 ? "0" + text : text
    }

    width: parent ? parent.width : 0
    height: 58

    Text {
        x: 16
        y: 11
        text: RoomTitileBarQmlModel.roomName
        textFormat: Text.PlainText
        color: "#FFE8E8E9"
        font.pixelSize: 14
    }

    CommonAnimateImage {
        id: runner
        objectName: "runner"

        x: -17
        y: 32
        z: 1
        width: 35
        height: 35
        visible: timer.running
        cacheSource: "qrc:/resource/common/cr_icon_running.apng"
    }

    ProgressBar {
        id: bar
        objectName: "progressBar"

        y: 61
        width: root.width
        padding: 1
        visible: timer.running
        // Full after a minute; the counter goes on.
        value: Math.min(1, root.progress / 60)

        background: Rectangle {
            implicitHeight: 4
            radius: 2
            color: "#14FFFFFF"
        }

        contentItem: Item {
            implicitHeight: 2

            Rectangle {
                width: bar.visualPosition * parent.width
                height: parent.height
                radius: 1
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FF3EC4FF" }
                    GradientStop { position: 1; color: "#FF09E5FF" }
                }
            }
        }

        onValueChanged: runner.x = Math.min(value * root.width - 17, root.width - 28)
    }

    Text {
        id: counter
        objectName: "counter"

        y: 69
        anchors.horizontalCenter: parent.horizontalCenter
        visible: timer.running
        text: root.startText
        color: "white"
        font.pointSize: 10
    }

    Timer {
        id: timer

        interval: 1000
        repeat: true
        onTriggered: {
            root.progress += 1
            counter.text = qsTr("正在重新匹配接待 ") + root.twoDigits(Math.floor(root.progress / 60))
                    + qsTr(":") + root.twoDigits(root.progress % 60)
        }
    }

    HostLeaveView {
        id: hostLeave
        objectName: "hostLeave"
    }

    VurAdirBossBlackFrom {
        id: bossBlack
        objectName: "bossBlack"
    }

    Connections {
        target: ffplayModel

        // Only the buyer (role 0) counts; any other status or role stops.
        function onQmlSigRoomStatusChanged(frStatus) {
            if (frStatus === 4 && vuradirLogicHandler.ffIdentidy === 0)
                root.play()
            else
                root.stop()
        }
        function onQmlSigHostLeave() {
            hostLeave.showAndActive()
        }
        function onQmlSigBossComplaint() {
            bossBlack.showAndActive()
        }
    }
}
