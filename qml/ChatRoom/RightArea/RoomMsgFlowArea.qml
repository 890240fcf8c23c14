import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../MsgList"

// The upper, growing part of the right column: the room's chat feed in three
// tabs (all messages, rewards, chat), the mini music player with its lyric
// line, and for room managers a right-click menu that clears the screen or
// mutes everyone. Right clicks pass on to the rows beneath.
MouseArea {
    id: flowArea

    // The list of each tab, made anew on every switch: the models hold the
    // messages, so a list keeps nothing worth keeping.
    readonly property var tabLists: [allMsgComponent, rewardMsgComponent, chatMsgComponent]
    // The stack starts on the first tab's list; switches count once it is made.
    property bool completed: false

    function showTab(index) {
        stack.clear()
        var list = stack.push(tabLists[index], {}, StackView.Immediate)
        list.listview.positionViewAtEnd()
    }

    acceptedButtons: Qt.RightButton
    hoverEnabled: true
    propagateComposedEvents: true

    Component.onCompleted: completed = true

    onClicked: {
        // The tab bar has no menu.
        if (mouse.y < 50)
            return
        if (RoomMsgAreaQmlModel.hasPermission)
            menu.popup(mouse.x, mouse.y)
        mouse.accepted = false
    }

    Connections {
        target: mainView
        function onRoomUpdate() {
            bar.currentIndex = 0
        }
    }

    Component {
        id: allMsgComponent

        MsgList {
            objectName: "allMsgList"
            listViewModel: normalMsgModel
            // Opens on the newest messages.
            Component.onCompleted: listview.positionViewAtEnd()
        }
    }

    Component {
        id: rewardMsgComponent

        MsgList {
            objectName: "rewardMsgList"
            listViewModel: rewardMsgModel
            Component.onCompleted: listview.positionViewAtEnd()
        }
    }

    Component {
        id: chatMsgComponent

        MsgList {
            objectName: "chatMsgList"
            listViewModel: historyMsgModel
            Component.onCompleted: listview.positionViewAtEnd()
        }
    }

    // Above the feed: the tab bar, a line, the mini player and its lyrics.
    Column {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        // Known before the column lays its children out, so the feed below
        // opens at its final size (and on its newest rows).
        height: bar.height + 1 + 16 + (miniPlayer.visible ? miniPlayer.height + lyric.height : 0)
        spacing: 0

        TabBar {
            id: bar
            objectName: "bar"

            width: parent.width
            height: 60
            currentIndex: 0
            // The tabs, 45 high, in the middle of the bar.
            topPadding: (height - 45) / 2
            bottomPadding: topPadding
            background: Item {}

            onCurrentIndexChanged: {
                if (flowArea.completed)
                    flowArea.showTab(currentIndex)
            }

            Repeater {
                model: [qsTr("全屏消息"), qsTr("打赏消息"), qsTr("聊天消息")]

                TabBarButton {
                    objectName: "tab" + index
                    width: 86
                    height: 45
                    buttonText: modelData
                    textCheckColor: "white"
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        Item {
            width: 1
            height: 16
        }

        MusicPlayerMini {
            id: miniPlayer
            objectName: "miniPlayer"
            anchors.right: parent.right
        }

        LyricArea {
            id: lyric
            objectName: "lyric"
            width: parent.width
            visible: miniPlayer.visible
        }
    }

    StackView {
        id: stack
        objectName: "stack"

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 5
        anchors.bottomMargin: 16
        initialItem: allMsgComponent
    }

    CommonMenu {
        id: menu
        objectName: "menu"

        menuHorverd: clearItem.hovered || silentItem.hovered

        // An entry, as wide as the menu.
        component MenuEntry: MenuItem {
            height: 36
            hoverEnabled: true
            background: Rectangle {
                color: parent.hovered ? "#333439" : "#292A2F"
            }
            contentItem: Text {
                leftPadding: 6
                verticalAlignment: Text.AlignVCenter
                text: parent.text
                color: parent.hovered ? "#16AEF0" : "#E8E8E9"
                font.pixelSize: 14
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: Qt.PointingHandCursor
            }
        }

        MenuEntry {
            id: clearItem
            objectName: "clearItem"
            text: qsTr("清屏")
            onTriggered: RoomMsgAreaQmlModel.onClearScreen()
        }

        MenuSeparator {
            padding: 0
            topPadding: 0
            bottomPadding: 0
            contentItem: Rectangle {
                implicitHeight: 1
                color: "#1AFFFFFF"
            }
        }

        MenuEntry {
            id: silentItem
            objectName: "silentItem"
            text: RoomMsgAreaQmlModel.allUserSilent ? qsTr("关闭禁言") : qsTr("全员禁言")
            onTriggered: RoomMsgAreaQmlModel.onSilentAllUser()
        }
    }
}
