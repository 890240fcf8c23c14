import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"
import "../.."

// Chooses the friend of the intimate mode among the room's users, the
// friends or a search, or skips the choice. Each showing starts again from
// the room's users.
AutoCloseBWindow {
    id: root

    function search(text) {
        tabsBlock.visible = false
        results.visible = true
        RoomToolBarQmlModel.onRequestSearchList(text, true)
    }

    function clearSearch() {
        tabsBlock.visible = true
        results.visible = false
    }

    function choose(uid, name) {
        RoomToolBarQmlModel.switchRoomMode(9, uid, name)
    }

    width: 400
    height: 543
    windowTitle: qsTr("选择亲密好友")
    titleBarColor: "#2F3035"
    backColor: "#2F3035"

    onVisibleChanged: {
        if (visible)
            RoomToolBarQmlModel.onRequestInnerUserList(true)
    }

    Connections {
        target: RoomToolBarQmlModel
        function onUserChooseIntimateMode() {
            root.close()
        }
    }

    client: Column {
        spacing: 0

        Item { width: 1; height: 24 }

        SearchBar {
            objectName: "searchBar"
            anchors.horizontalCenter: parent.horizontalCenter
            onSearch: root.search(text)
            onClearSearch: root.clearSearch()
        }

        Item { width: 1; height: 24 }

        Item {
            id: tabsBlock
            objectName: "tabsBlock"
            width: 400
            height: 338

            CommonTabBar {
                id: tabs
                objectName: "tabs"
                x: 24
                buttonNames: [qsTr("房间内用户"), qsTr("我的好友")]
                textFont: 14
                horizontalSpacing: 24
                onCurrentIndexChanged: {
                    if (currentIndex === 0)
                        RoomToolBarQmlModel.onRequestInnerUserList(true)
                    else if (currentIndex === 1)
                        RoomToolBarQmlModel.onRequestFriendList(true)
                }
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
                    objectName: "innerList"
                    model: RoomToolBarQmlModel.innerListModel
                    onBtnClicked: root.choose(uid, name)
                }

                FriendList {
                    objectName: "friendList"
                    model: RoomToolBarQmlModel.friendListModel
                    onBtnClicked: root.choose(uid, name)
                }
            }
        }

        Item {
            id: results
            objectName: "searchResults"
            x: 24
            width: 376
            height: 338
            visible: false

            FriendList {
                id: resultList
                objectName: "searchList"
                anchors.fill: parent
                model: RoomToolBarQmlModel.searchListModel
                onBtnClicked: root.choose(uid, name)
            }

            PlainText {
                objectName: "noMatch"
                anchors.centerIn: parent
                visible: resultList.count === 0
                text: qsTr("没有匹配的结果")
                color: "#A2A3A5"
                font.pixelSize: 14
            }
        }

        Item { width: 1; height: 15 }

        TextButton {
            objectName: "skipButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textStr: qsTr("跳过选择好友，直接切换模式")
            recRadius: 18
            horizonTextPadding: 38
            verticalTextPadding: 16
            borderColorNormal: "#46474B"
            borderColorHorver: "#16AEF0"
            textColorNormal: "#A2A3A5"
            textColorHover: "#16AEF0"
            onClicked: RoomToolBarQmlModel.switchRoomMode(9)
        }
    }
}
