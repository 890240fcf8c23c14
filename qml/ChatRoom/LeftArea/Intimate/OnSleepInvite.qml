import QtQuick 2.12
import "../../../Common"
import "../.."

// The other user's invitation to the sleep link: accept or refuse.
AutoCloseBWindow {
    id: root

    // The inviter.
    property string nickName

    function reply(accepted) {
        ChatRoomIntimatModel.onInviteReply(accepted)
        close()
    }

    width: 400
    height: 459
    windowTitle: qsTr("连睡邀请")
    backColor: "#292A2F"
    titleBarHeight: 44
    titlebarTextColor: "white"
    closeBtnIcon: "qrc:/resource/common/icon_whiteclose_nor.png"
    closeBtnIconHovered: "qrc:/resource/common/icon_whiteclose_hover.png"

    client: Column {
        Image {
            width: 400
            height: 218
            source: "qrc:/resource/chatroom/intimate/sleep_link_introduce_back.png"
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("连睡")
            color: "#E8E8E9"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 14
        }

        Item { width: 1; height: 30 }

        PlainText {
            objectName: "inviter"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.nickName
            color: "#E8E8E9"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 14
        }

        Item { width: 1; height: 5 }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("邀请你开启连睡玩法")
            color: "#A2A3A5"
            font.pixelSize: 14
        }

        Item { width: 1; height: 34 }

        TextButton {
            objectName: "acceptButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textStr: qsTr("接受")
            recRadius: 18
            horizonTextPadding: 142
            verticalTextPadding: 16
            borderWidth: 0
            backColorNormal: "#16AEF0"
            backColorHover: "#3EC4FF"
            onClicked: root.reply(true)
        }

        Item { width: 1; height: 14 }

        TextButton {
            objectName: "refuseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textStr: qsTr("残忍拒绝")
            textFont: 12
            fontWeight: Font.Normal
            horizonTextPadding: 0
            verticalTextPadding: 0
            borderWidth: 0
            textColorNormal: "#A2A3A5"
            textColorHover: "#16AEF0"
            onClicked: root.reply(false)
        }
    }
}
