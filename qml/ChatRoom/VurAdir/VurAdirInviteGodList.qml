import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// Invites a talent to the quick-match room, from the user's friends or by a
// search. Inviting closes the dialog at once.
BaseWindow {
    id: root

    function showAndActive() {
        root.show()
        root.requestActivate()
        ffplayModel.onRequestFollows()
    }

    width: 300
    height: 476
    color: "#FF2F3035"
    modality: Qt.ApplicationModal
    flags: Qt.FramelessWindowHint | Qt.Dialog

    // Sized by the window itself: the content item only follows once shown.
    Item {
        width: root.width
        height: root.height

        TitleBar {
            height: 42
            title: qsTr("邀请好友")
            titleTextColor: "#FFA2A3A5"
            titleFont: 14
            fontWeight: Font.Normal
            bkColor: "#FF2F3035"
        }

        CommonButton {
            objectName: "closeButton"
            x: 264
            y: 8
            width: 30
            height: 30
            backImageNormal: "qrc:/resource/chatroom/roomHelper/icon_helper_close.png"
            backImageHover: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
            backImagePressed: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
            onClicked: root.close()
        }

        Rectangle {
            y: 42
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        SearchBar {
            objectName: "searchBar"
            x: 16
            y: 61
            proWidth: 268
            proHeight: 36
            proBkColor: "#FF393A3F"
            emptyDesc: qsTr("输入好友昵称, ID")
            onSearch: ffplayModel.onRequestGod(text)
            onClearSearch: ffplayModel.onRequestFollows()
        }

        ListView {
            id: list
            objectName: "inviteList"
            y: 113
            width: parent.width
            height: parent.height - y
            clip: true
            model: InviteModel
            ScrollBar.vertical: CommonScrollBar {}
            delegate: BeInviGod {
                proAvaUrl: avaUrl
                proNickName: nickName
                proHvlNo: hvlNo
                proUid: uid
                onItemClicked: {
                    ffplayModel.onInviteGod(pUid, pNick)
                    root.close()
                }
            }
        }

        Column {
            objectName: "empty"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 145
            visible: InviteModel.count === 0

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 162
                height: 126
                opacity: 0.5
                source: "qrc:/resource/common/default_placeholder.png"
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("没有找到匹配的好友")
                color: "#FFA2A3A5"
                font.pixelSize: 14
            }
        }
    }
}
