import QtQml 2.12

// One open one-to-one session: the peer, the follow state and the text being
// typed. Also one instance per session open in sessionDetailManager.
QtObject {
    property string sessionId: "20001"
    property string appId: "zv"
    property string anotherAva: "qrc:/host/sample/user_star.png"
    property string anotherNickName: "小鹿"
    property string diamondIcon: "qrc:/host/sample/diamond_level.png"
    property string certification: ""
    property string userSign: "今天也要开心呀"
    property bool followed: false
    // The input box's text; the views read and write it.
    property string inputText: ""

    signal sigClickGift()
    signal sigSetInputTxt(string inputTxt)

    function onAvaClicked() {
        fakeCallLog.record("detailModel", "onAvaClicked", [])
    }

    function onFollowUserClicked() {
        fakeCallLog.record("detailModel", "onFollowUserClicked", [])
        followed = true
    }

    function showMenu(point) {
        fakeCallLog.record("detailModel", "showMenu", [point])
    }

    function openEmoji(point) {
        fakeCallLog.record("detailModel", "openEmoji", [point])
    }

    function openImageSelect(point) {
        fakeCallLog.record("detailModel", "openImageSelect", [point])
    }

    function openGift(point) {
        fakeCallLog.record("detailModel", "openGift", [point])
    }

    // Sending empties the input, as the real session does once the text is out.
    function sendTextMsg(text) {
        fakeCallLog.record("detailModel", "sendTextMsg", [text])
        if (text !== "")
            inputText = ""
    }
}
