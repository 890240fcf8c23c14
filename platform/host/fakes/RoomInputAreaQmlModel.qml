import QtQml 2.12

// The input row. In the demo the room logic (RoomChatLogic) follows the
// recorded sendMsg calls, sends the text and reports it sent; the other
// actions are answered by answers/RoomInputAreaQmlModel.qml.
QtObject {
    property bool showGameBox: false
    property bool isPersonalRoom: false
    property bool isNewYear: false
    property bool pendantBubbleShow: true
    // 1 red dot on the gift button, 2 or 3 the gift tip with giftRedDesc.
    property int giftRedpointType: 0
    property string giftRedDesc: ""

    // The user's own message was sent.
    signal sigMsgSended()
    // A mention chosen elsewhere in the room.
    signal sigAtUser(string nickName)

    function sendMsg(text) {
        fakeCallLog.record("RoomInputAreaQmlModel", "sendMsg", [text])
    }

    function onQuickRepClicked() {
        fakeCallLog.record("RoomInputAreaQmlModel", "onQuickRepClicked", [])
    }

    function onRedPacketClicked() {
        fakeCallLog.record("RoomInputAreaQmlModel", "onRedPacketClicked", [])
    }

    function onGiftClicked() {
        fakeCallLog.record("RoomInputAreaQmlModel", "onGiftClicked", [])
    }

    function onGameBoxClicked() {
        fakeCallLog.record("RoomInputAreaQmlModel", "onGameBoxClicked", [])
    }

    function onPendantClicked() {
        fakeCallLog.record("RoomInputAreaQmlModel", "onPendantClicked", [])
    }
}
