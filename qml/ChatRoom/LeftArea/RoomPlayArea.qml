import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../MsgList"
import "../UserList"

// The left column's play area: three tabs for the room helper's feed (which
// can pop out into its own window), the microphone queue and the online users.
Item {
    id: root

    // The helper window: made at most once, then shown and hidden.
    property var helper: null
    // Until the window exists the helper settings decide whether it is out.
    readonly property bool helperOut: helper ? helper.visible : RoomHelperModel.show

    function popOutHelper() {
        if (!helper) {
            // No parent item: a top-level window of its own.
            var component = Qt.createComponent("qrc:/qml/ChatRoom/LeftArea/RoomHelper.qml")
            helper = component.createObject(null)
            if (!helper) {
                console.warn("RoomHelper:", component.errorString())
                return
            }
        }
        helper.show()
    }

    // The window has no parent to take it along: it goes with the play area.
    Component.onDestruction: {
        if (helper)
            helper.destroy()
    }

    TabBar {
        id: bar
        objectName: "playTabs"

        width: parent.width
        height: 42
        currentIndex: pages.currentIndex
        background: Item {}

        onCurrentIndexChanged: {
            if (currentIndex === 2) {
                OnlineListQmlModel.ResetList()
                onlineList.listview.positionViewAtBeginning()
            }
        }

        TabBarButton {
            objectName: "helperTab"
            width: (bar.width - 5) / 3
            height: 42
            buttonText: qsTr("房间助手")

            CommonButton {
                id: popOut
                objectName: "popOutButton"

                width: 15
                height: 15
                anchors.top: parent.top
                anchors.topMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 23
                visible: !root.helperOut
                backImageNormal: parent.checked ? "qrc:/resource/chatroom/roomHelper/icon_copy_tab_select.png"
                                                : "qrc:/resource/chatroom/roomHelper/icon_copy.png"
                backImageHover: "qrc:/resource/chatroom/roomHelper/icon_copy_hover.png"
                onClicked: root.popOutHelper()
            }
        }

        TabBarButton {
            objectName: "queueTab"
            width: (bar.width - 5) / 3
            height: 42
            buttonText: qsTr("麦序")
            onClicked: queueDot.visible = false

            Rectangle {
                id: queueDot
                objectName: "queueDot"

                width: 6
                height: 6
                radius: 3
                anchors.top: parent.top
                anchors.topMargin: 17
                anchors.right: parent.right
                anchors.rightMargin: 42
                color: "#FFF35542"
                visible: false
            }
        }

        TabBarButton {
            objectName: "onlineTab"
            width: (bar.width - 5) / 3
            height: 42
            buttonText: qsTr("在线: " + RoomTitileBarQmlModel.onlineNum)
        }
    }

    Rectangle {
        id: line

        anchors.top: bar.bottom
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    SwipeView {
        id: pages
        objectName: "playPages"

        anchors.top: line.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: parent.right
        currentIndex: bar.currentIndex
        interactive: false
        clip: true

        Item {
            MsgList {
                objectName: "helperFeed"

                anchors.fill: parent
                visible: !root.helperOut
                listViewModel: playAreaMsgListModel
                itemMaxWidth: 407
                topMarin: 10
            }
        }

        WaitArea {
            objectName: "waitArea"
        }

        UserList {
            id: onlineList
            objectName: "onlineList"

            loadMore: true
            qmlmodel: OnlineListQmlModel
            usermodel: onlineListModel
        }
    }

    Connections {
        target: WaitListQmlModel
        function onSigUserAdd() {
            if (bar.currentIndex !== 1)
                queueDot.visible = true
        }
    }

    Connections {
        target: mainView
        // Another room: start at the helper, and open its window when the
        // helper settings keep it out.
        function onRoomUpdate() {
            bar.currentIndex = 0
            if (RoomHelperModel.show)
                root.popOutHelper()
        }
    }
}
