import QtQuick 2.12
import "../../../Common"

// A dubbing notice: who did what, in a rounded pill without a bubble or the
// sender's avatar.
Rectangle {
    width: row.width + 24
    height: row.height + 16
    radius: 8
    color: "#14FFFFFF"

    Row {
        id: row
        x: 12
        y: 8

        RadiusImage {
            objectName: "dubAvatar"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            url: MsgModel.avatar
        }

        Item {
            width: 10
            height: 1
        }

        PlainText {
            objectName: "dubNickname"
            anchors.verticalCenter: parent.verticalCenter
            text: MsgModel.nickname
            color: "#FFE8E8E9"
            font.pixelSize: 16
        }

        Item {
            width: 5
            height: 1
        }

        PlainText {
            objectName: "dubContent"
            anchors.verticalCenter: parent.verticalCenter
            text: MsgModel.content
            color: "#FFA2A3A5"
            font.pixelSize: 16
        }
    }
}
