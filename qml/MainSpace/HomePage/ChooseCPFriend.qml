import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Chooses the friend to invite to a relation, among the friends or any user
// found by number. An intimate-friend invitation goes on to the tag pair.
RelationWindow {
    id: root

    // The chooser's model (`chooseCpModel` or `chooseIntimateModel`); the tag
    // pair window reads it by this name.
    property var chooseFriendModel

    // Shows the window centred on the relation cards.
    function showCentred() {
        centreOnCards(root)
        showAndActive()
    }

    function centreOnCards(window) {
        window.x = cpListModel.posX + (cpListModel.width - window.width) / 2
        window.y = cpListModel.posY + (cpListModel.height - window.height) / 2
    }

    width: 400
    height: 600
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.FramelessWindowHint | Qt.Tool
    backColor: "#FF292A2F"
    windowTitle: qsTr("选择好友")
    titleBarHeight: 44

    IntimateRelationPair {
        id: tagPair
        objectName: "tagPair"
    }

    Connections {
        target: root.chooseFriendModel || null
        ignoreUnknownSignals: true
        function onSigIntimacyTagView(row, name, avatar, uid) {
            root.close()
            cpListModel.getBkPostion()
            root.centreOnCards(tagPair)
            tagPair.showAndActive()
            tagPair.intimateAvatar = avatar
            tagPair.intimateNickName = name
            tagPair.intimateUid = uid
            root.chooseFriendModel.intimateModel.getTagList()
        }
    }

    Connections {
        target: root.chooseFriendModel ? root.chooseFriendModel.intimateModel : null
        ignoreUnknownSignals: true
        function onSigCloseView() {
            tagPair.initIntimateStatu()
            tagPair.hide()
            root.hide()
        }
    }

    client: Item {
        SearchBar {
            id: search
            objectName: "searchBar"
            x: 24
            y: 24
            proWidth: parent.width - 48
            radius: 15
            // Emptying the search keeps the list as it is.
            onSearch: {
                root.chooseFriendModel.clear()
                root.chooseFriendModel.searchUsers(text)
            }
        }

        ListView {
            objectName: "friendList"
            x: 24
            y: search.y + search.height + 7
            width: parent.width - 48
            height: parent.height - y - 11
            clip: true
            model: root.chooseFriendModel ? root.chooseFriendModel.friendListModel : null
            ScrollBar.vertical: CommonScrollBar {}

            delegate: Item {
                width: 352
                height: 60

                RadiusImage {
                    id: avatar
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    radius: 18
                    crop: true
                    url: model.avartar
                }

                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    CommonText {
                        width: 220
                        elide: Text.ElideRight
                        text: model.name
                        color: "#FFE8E8E9"
                        font.pixelSize: 14
                    }

                    CommonText {
                        objectName: "userNumber"
                        text: model.showNo
                        color: root.chooseFriendModel.searchFlage && root.chooseFriendModel.resultCount > 0
                               ? "#FF16AEF0" : "#FF747578"
                        font.pixelSize: 12
                    }
                }

                Button2 {
                    objectName: "inviteButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60
                    height: 28
                    radius: 14
                    borderWidth: 0
                    text: qsTr("邀请")
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    normalTextColor: "white"
                    normalBackgroundColor: "#FF16AEF0"
                    onClicked: {
                        root.chooseFriendModel.getPosition(root.x, root.y, root.width, root.height)
                        root.chooseFriendModel.queryExistFriend(index, model.uid, model.name, model.avartar)
                    }
                }
            }
        }

        CommonText {
            objectName: "noResult"
            x: 152
            y: 81
            visible: root.chooseFriendModel ? root.chooseFriendModel.resultCount === 0 : false
            text: qsTr("没有匹配的结果")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }
    }
}
