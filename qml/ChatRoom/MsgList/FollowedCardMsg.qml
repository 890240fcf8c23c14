import QtQuick 2.12
import "../../Common"

// The host invites the room to follow: the host's header over the follow
// card, whose button follows until the user does.
Item {
    id: root

    property bool followed: !!itemData.followed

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
        source: "qrc:/resource/chatroom/message/follow-card.png"

        CommonButton {
            objectName: "followButton"
            width: 70
            height: 25
            anchors.right: parent.right
            anchors.rightMargin: 15
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.followed
            backImageNormal: root.followed ? "qrc:/resource/chatroom/message/followed-host.png"
                                           : "qrc:/resource/chatroom/message/follow-host.png"
            onClicked: itemData.onFollowClicked(itemData.userInfo.uid)
        }
    }
}
