import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The results of the title bar's search (page 5), in three tabs: rooms,
// live rooms, users. It opens on the tab `pageIndex` names; each switch
// loads the tab's view afresh, at its top.
Item {
    id: root

    readonly property var resultViews: [roomResults, liveResults, userResults]

    Row {
        id: heading
        x: 32
        y: 32
        spacing: 8

        CommonText {
            text: qsTr("搜索")
            color: "#E8E8E9"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 22
        }

        PlainText {
            objectName: "searchKey"
            text: "\"" + searchViewModel.searchKey + "\""
            color: "#FF16AEF0"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 22
        }
    }

    TabBar {
        id: tabs
        objectName: "resultTabs"
        x: 32
        anchors.top: heading.bottom
        anchors.topMargin: 28
        width: 300
        height: 31
        currentIndex: searchViewModel.pageIndex
        background: Item {}

        // The tabs are declared, not repeated: a tab bar filled by a repeater
        // while its page loads asynchronously ends on its last tab, whatever
        // its current index was bound to.
        TabBarButton {
            objectName: "resultTab0"
            width: 64
            height: 31
            buttonText: qsTr("聊天室")
            fontSize: 16
            textNormalColor: "#A2A3A5"
            textCheckColor: "#16AEF0"
            lineColor: "#16AEF0"
        }

        TabBarButton {
            objectName: "resultTab1"
            width: 64
            height: 31
            buttonText: qsTr("直播")
            fontSize: 16
            textNormalColor: "#A2A3A5"
            textCheckColor: "#16AEF0"
            lineColor: "#16AEF0"
        }

        TabBarButton {
            objectName: "resultTab2"
            width: 64
            height: 31
            buttonText: qsTr("用户")
            fontSize: 16
            textNormalColor: "#A2A3A5"
            textCheckColor: "#16AEF0"
            lineColor: "#16AEF0"
        }
    }

    Rectangle {
        x: 32
        anchors.bottom: tabs.bottom
        width: parent.width - 64
        height: 1
        color: "#0DFFFFFF"
    }

    Loader {
        id: results
        objectName: "results"
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: root.resultViews[tabs.currentIndex]
    }

    Component {
        id: roomResults
        SearchChatRoom {
            objectName: "roomResults"
        }
    }

    Component {
        id: liveResults
        SearchLiveRoom {
            objectName: "liveResults"
        }
    }

    Component {
        id: userResults
        SearchUser {
            objectName: "userResults"
        }
    }
}
