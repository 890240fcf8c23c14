import QtQuick 2.12
import "../../../Common"

// The radio host's guard group: its size, and a click opens the guard ranking.
Item {
    width: 120
    height: 40
    visible: guardRankEntry.hasHost

    Row {
        anchors.fill: parent
        spacing: 8

        Image {
            width: 36
            height: 36
            source: "qrc:/resource/chatroom/seatArea/icon_guard.png"
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter

            CommonText {
                text: qsTr("Ta的守护团")
                color: "#E8E8E9"
                font.pixelSize: 14
            }

            PlainText {
                objectName: "guardDesc"
                text: guardRankEntry.guardDesc + " 位守护"
                color: "#E8E8E9"
                font.pixelSize: 12
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: guardRankEntry.openGuardRank()
    }
}
