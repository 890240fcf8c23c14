import QtQuick 2.12
import QtQuick.Window 2.12
import "../Common"

// The main view: the navigation bar, the page of `currentIndex`, the room
// page over both while a room is shown, and two first-use bubbles.
Rectangle {
    id: root

    // The page documents by `currentIndex` of mainView; any other index unloads the page.
    readonly property var pages: [
        "qrc:/qml/MainSpace/ChatRoomPage/ChatRoomPage.qml",
        "qrc:/qml/MainSpace/HomePage/HomePageView.qml",
        "qrc:/qml/MainSpace/MyRoom/MyRoom.qml",
        "qrc:/qml/MainSpace/RecentRoom/RecentRoom.qml",
        "qrc:/qml/IM/IMMainPage.qml",
        "qrc:/qml/MainSpace/SearchPage/SearchPageView.qml",
        "qrc:/qml/MainSpace/OrderRoom/OrderRoom.qml",
        "qrc:/qml/MainSpace/SystemSetting/SysSetingView.qml",
        "qrc:/qml/MainSpace/LivePage/Live.qml",
        "qrc:/qml/MainSpace/VoiceParty/VoiceParty.qml"
    ]

    function pageSource(index) {
        return index >= 0 && index < pages.length ? pages[index] : ""
    }

    color: "#111113"

    Loader {
        id: navigationBar
        objectName: "navigationBar"
        width: 200
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        asynchronous: true
        enabled: !mainView.chatRoomVisible
        // By address: the bar's types are read when it is built, not with
        // this document.
        source: "qrc:/qml/MainSpace/FormMainViewLeft.qml"
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.left: navigationBar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        asynchronous: true
        visible: status === Loader.Ready
        enabled: !mainView.chatRoomVisible
        source: root.pageSource(mainView.currentIndex)
        onLoaded: {
            pageFade.target = item
            pageSlide.target = item
            pageEnter.restart()
        }
    }

    // Every newly loaded page fades and slides in.
    ParallelAnimation {
        id: pageEnter
        NumberAnimation {
            id: pageFade
            property: "opacity"
            from: 0
            to: 1
            duration: 150
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            id: pageSlide
            property: "x"
            from: 30
            to: 0
            duration: 150
            easing.type: Easing.OutQuad
        }
    }

    CommonAnimateImage {
        objectName: "pageLoading"
        width: 150
        height: 150
        anchors.centerIn: pageLoader
        visible: !pageLoader.visible
        playing: visible
        cacheSource: "qrc:/resource/common/loading.apng"
    }

    // The room page is the dearest part of the window (more than half of the
    // time and memory to the first frame) and is off screen until a room is
    // entered: it is built in the background after the window's first frame,
    // or at once (finishing a build under way) when a room is shown first.
    Loader {
        id: chatRoom
        objectName: "chatRoom"

        // Set once the window has shown its first frame.
        property bool firstFrameShown: false

        anchors.fill: parent
        visible: mainView.chatRoomVisible
        active: mainView.chatRoomVisible || firstFrameShown
        asynchronous: !mainView.chatRoomVisible
        // By address: its few hundred documents are read when it is built,
        // not with the main window's.
        source: "qrc:/qml/ChatRoom/HvlChatRoom.qml"
    }

    Connections {
        target: root.Window.window
        enabled: !chatRoom.firstFrameShown
        function onFrameSwapped() {
            chatRoom.firstFrameShown = true
        }
    }

    // The pendant windows are made the first time the pendant's object asks
    // for them; once made, they follow its signals themselves.
    Loader {
        id: decorateDetail
        objectName: "decorateDetail"
        active: false
        source: "qrc:/qml/ChatRoom/PopupWindow/UserPendantDetail.qml"
    }

    Loader {
        id: decoratePopup
        objectName: "decoratePopup"
        active: false
        source: "qrc:/qml/ChatRoom/PopupWindow/NewPendantPopup.qml"
    }

    Connections {
        target: pendantDetail
        enabled: !decorateDetail.item
        function onPopup() {
            decorateDetail.active = true
            decorateDetail.item.show()
        }
    }

    Connections {
        target: pendantDetail
        enabled: !decoratePopup.item
        function onShowNewPendant() {
            decoratePopup.active = true
            decoratePopup.item.show()
        }
    }

    BubbleTip {
        id: personalRoomBubble
        objectName: "personalRoomBubble"
        x: 107
        y: 67
        proText: qsTr("进入小窝，邀请朋友们一起加入声音派对～")
        bClose: true
        proHorizontalPadding: 12
        arrowrightTargin: 290
        visible: mainView.showPersonalRoomBuddle
        onCloseClicked: mainView.onPersonalBuddleClosed()
    }

    Image {
        id: voicePartyBubble
        objectName: "voicePartyBubble"
        x: 87
        y: 275
        width: 226
        height: 34
        source: "qrc:/resource/main/tip_bubble.png"
        visible: mainView.showVoicePartyBubble

        CommonText {
            objectName: "voicePartyText"
            x: 12
            y: 6
            text: qsTr("加入声音派对，找到心动的ta")
            color: "white"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 14

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    voicePartyBubble.visible = false
                    mainView.partyBubbleClicked(false)
                }
            }
        }

        Image {
            objectName: "voicePartyClose"
            width: 16
            height: 16
            anchors.top: parent.top
            anchors.topMargin: 7
            anchors.right: parent.right
            anchors.rightMargin: 12
            source: "qrc:/resource/main/icon_room_close.png"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    voicePartyBubble.visible = false
                    mainView.partyBubbleClicked(true)
                }
            }
        }
    }

    // A bubble hidden by a click shows again when its flag is next raised.
    Connections {
        target: mainView
        function onShowPersonalRoomBuddleChanged() {
            personalRoomBubble.visible = mainView.showPersonalRoomBuddle
        }
        function onShowVoicePartyBubbleChanged() {
            voicePartyBubble.visible = mainView.showVoicePartyBubble
        }
    }
}
