import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"
import "../.."

// Chooses the friend invited to the intimate seat: the friend list, or the
// results of a search. Inviting leaves the window open for more invitations.
AutoCloseBWindow {
    id: root

    function search(text) {
        friendsBlock.visible = false
        results.visible = true
        seatFriendListModel.onRequestSearchList(text, true)
    }

    function clearSearch() {
        friendsBlock.visible = true
        results.visible = false
        seatFriendListModel.onRequestFriendList(true)
    }

    width: 400
    height: 543
    windowTitle: qsTr("选择亲密好友")

    client: Column {
        spacing: 0

        Item {
            width: 1
            height: 24
        }

        SearchBar {
            objectName: "searchBar"
            anchors.horizontalCenter: parent.horizontalCenter
            onSearch: root.search(text)
            onClearSearch: root.clearSearch()
        }

        Item {
            width: 1
            height: 24
        }

        Item {
            id: friendsBlock
            objectName: "friendsBlock"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: 398

            CommonTabBar {
                id: tabs
                x: 24
                buttonNames: [qsTr("我的好友")]
                textFont: 14
                horizontalSpacing: 24
            }

            SwipeView {
                anchors.top: tabs.bottom
                anchors.bottom: parent.bottom
                x: 24
                width: 400
                clip: true
                interactive: false
                currentIndex: tabs.currentIndex

                FriendList {
                    objectName: "friendList"
                    model: seatFriendListModel
                    onBtnClicked: templateModel.onInviteUser(uid)
                    Component.onCompleted: seatFriendListModel.onRequestFriendList(true)
                }
            }
        }

        Item {
            id: results
            objectName: "searchResults"
            x: 24
            width: 376
            height: 398
            visible: false

            FriendList {
                id: resultList
                objectName: "searchResultList"
                anchors.fill: parent
                model: seatFriendListModel
                onBtnClicked: templateModel.onInviteUser(uid)
            }

            PlainText {
                objectName: "noMatch"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                visible: resultList.count === 0
                text: qsTr("没有匹配的结果")
                color: "#A2A3A5"
                font.pixelSize: 14
            }
        }
    }
}
