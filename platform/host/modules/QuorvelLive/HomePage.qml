import QtQuick 2.12

// Stands in for the live lobby of the outside module "QuorvelLive": a plain
// page that offers one sample live room, so the host's road into a live room
// can be walked.
Rectangle {
    id: root

    signal enterRoom(var liveRoomId, var type, var tabType)

    color: "#FF111113"

    Text {
        anchors.centerIn: parent
        text: qsTr("直播大厅")
        color: "#FF747578"
        font.pixelSize: 16
    }

    MouseArea {
        objectName: "sampleLiveRoom"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onDoubleClicked: root.enterRoom("live1001", 1, 0)
    }
}
