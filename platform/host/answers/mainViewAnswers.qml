import QtQml 2.12

// What the main window logic does when the main view calls it: the
// navigation entries switch pages; the avatar and "我的小窝" open pages no
// navigation entry stands for, so no entry stays checked; the first-use
// bubbles close for good once the user has closed them.
QtObject {
    id: table

    // The setting that remembers the personal-room bubble was closed.
    readonly property string _bubbleSeen: "personalRoomBubbleClosed"

    // A page no navigation entry stands for.
    function _openUnlisted(index) {
        mainView.currentIndex = index
        mainView.unselectedTab()
    }

    // The personal-room bubble is a tip for the pages: it shows until the
    // user closes it, and never over a room.
    function _showBubble() {
        mainView.showPersonalRoomBuddle = !hostAnswers.setting(_bubbleSeen, false)
                && !mainView.chatRoomVisible
    }

    property Connections _roomShown: Connections {
        target: mainView
        function onChatRoomVisibleChanged() {
            table._showBubble()
        }
    }

    Component.onCompleted: _showBubble()

    // The signed-in user's own home page, at its profile.
    function avaClicked() {
        homePageModel.showOwnPage()
        homePageModel.signalClear()
        _openUnlisted(1)
    }

    function myhomeClicked() {
        _openUnlisted(2)
    }

    // Membership lies outside the client (a web page).
    function vipClicked() {
        hostAnswers.unavailable()
    }

    function chatRoomClicked() {
        mainView.currentIndex = 0
    }

    function partyClicked() {
        mainView.currentIndex = 9
    }

    function liveClicked() {
        mainView.currentIndex = 8
    }

    function orderRoomClicked() {
        mainView.currentIndex = 6
    }

    function msgCenterClicked() {
        mainView.currentIndex = 4
    }

    // The in-room card brings the room's page back: "关闭" shrank it away,
    // so it grows back (shown merely, it would cover the window unseen).
    function roomInClicked() {
        mainView.chatRoomVisible = true
        mainView.showMaxSize()
    }

    // Leaving the room is the room logic's (RoomChatLogic); the card goes.
    function closeRoomClicked() {
        mainView.inRoomVisible = false
    }

    function onPersonalBuddleClosed() {
        hostAnswers.saveSetting(_bubbleSeen, true)
        mainView.showPersonalRoomBuddle = false
    }

    // closedByPicture: true from the close picture, false from the text,
    // which opens the party.
    function partyBubbleClicked(closedByPicture) {
        mainView.showVoicePartyBubble = false
        if (!closedByPicture)
            mainView.currentIndex = 9
    }
}
