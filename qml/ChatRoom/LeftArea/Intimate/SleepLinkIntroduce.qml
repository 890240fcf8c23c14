import QtQuick 2.12
import "../../../Common"
import "../.."

// Invites the other user of the intimate room to the sleep link.
AutoCloseBWindow {
    id: root

    width: 400
    height: 459
    windowTitle: qsTr("发送邀请")
    backColor: "#292A2F"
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

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("邀请好友连睡")
            color: "#E8E8E9"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        Item { width: 1; height: 5 }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("邀请房间好友连睡将直接上麦")
            color: "#A2A3A5"
            font.pixelSize: 14
        }

        Item { width: 1; height: 34 }

        TextButton {
            objectName: "introduceLink"
            anchors.horizontalCenter: parent.horizontalCenter
            textStr: qsTr("连睡玩法介绍")
            textFont: 12
            fontWeight: Font.Normal
            horizonTextPadding: 0
            verticalTextPadding: 0
            borderWidth: 0
            textColorNormal: "#16AEF0"
            textColorHover: "#3EC4FF"
            onClicked: ChatRoomIntimatModel.openSleepIntroduce()
        }

        Item { width: 1; height: 11 }

        TextButton {
            objectName: "sendButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textStr: qsTr("发送邀请")
            recRadius: 18
            horizonTextPadding: 142
            verticalTextPadding: 16
            borderWidth: 0
            backColorNormal: "#16AEF0"
            backColorHover: "#3EC4FF"
            onClicked: {
                ChatRoomIntimatModel.inviteLinkSleep()
                root.close()
            }
        }
    }
}
