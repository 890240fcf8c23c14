import QtQuick 2.12
import "../../Common"

// The host invites the room to join the guard: the host's header over the
// guard card, whose button joins until the user has joined.
Item {
    id: root

    property bool joined: !!itemData.joinedGurd

    width: Math.max(55 + header.width, 55 + card.width)
    height: 85

    UserInfo {
        id: header
    }

    Image {
        id: card
        objectName: "card"
        x: 35
        anchors.bottom: parent.bottom
        width: 324
        height: 60
        source: "qrc:/resource/chatroom/message/guard-card.png"

        CommonButton {
            objectName: "joinButton"
            width: 70
            height: 25
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.joined
            backImageNormal: root.joined ? "qrc:/resource/chatroom/message/guard-joined.png"
                                         : "qrc:/resource/chatroom/message/guard-join.png"
            onClicked: itemData.onJoinClicked(itemData.userInfo.uid, itemData.roomId)
        }
    }
}
