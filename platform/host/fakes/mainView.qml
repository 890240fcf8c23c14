import QtQml 2.12

// The main view's state and navigation actions. Pages: 0 lobby, 1 home page,
// 2 own rooms, 3 recent rooms, 4 messages, 5 search, 6 dispatch centre,
// 7 settings, 8 lives, 9 party. The actions only record; what the outside
// logic does on them is its table (answers/mainViewAnswers.qml).
QtObject {
    property bool chatRoomVisible: false
    property int currentIndex: 0

    // The signed-in user and the room the user is in.
    property string avatarUrl: "qrc:/host/sample/avatar.png"
    property string userName: "林间小鹿"
    property string userId: "10086"
    property string diamondUrl: "qrc:/host/sample/diamond_level.png"
    property string roomIcon: "qrc:/host/sample/room_radio.png"
    property string roomName: "深夜电台 · 陪你聊到天亮"
    property bool avaRedPointVisible: true
    property bool msgRedPointVisible: true
    property bool isVip: true
    property bool inRoomVisible: true
    property bool showPersonalRoomBuddle: true
    property bool showVoicePartyBubble: false

    // No navigation entry stays checked (a page was opened from elsewhere).
    signal unselectedTab()

    signal roomUpdate()
    signal chatRoomDestoryed()
    // Minimise and restore the room page.
    signal showMiniSize()
    signal showMaxSize()

    function avaClicked() {
        fakeCallLog.record("mainView", "avaClicked", [])
    }

    function myhomeClicked() {
        fakeCallLog.record("mainView", "myhomeClicked", [])
    }

    function vipClicked() {
        fakeCallLog.record("mainView", "vipClicked", [])
    }

    function chatRoomClicked() {
        fakeCallLog.record("mainView", "chatRoomClicked", [])
    }

    function partyClicked() {
        fakeCallLog.record("mainView", "partyClicked", [])
    }

    function liveClicked() {
        fakeCallLog.record("mainView", "liveClicked", [])
    }

    function orderRoomClicked() {
        fakeCallLog.record("mainView", "orderRoomClicked", [])
    }

    function msgCenterClicked() {
        fakeCallLog.record("mainView", "msgCenterClicked", [])
    }

    function roomInClicked() {
        fakeCallLog.record("mainView", "roomInClicked", [])
    }

    function closeRoomClicked() {
        fakeCallLog.record("mainView", "closeRoomClicked", [])
    }

    function onPersonalBuddleClosed() {
        fakeCallLog.record("mainView", "onPersonalBuddleClosed", [])
    }

    // closedByPicture: true from the close picture, false from the text.
    function partyBubbleClicked(closedByPicture) {
        fakeCallLog.record("mainView", "partyBubbleClicked", [closedByPicture])
    }
}
