import QtQml 2.12

// The aircraft banner's queue: a big gift sent in some room, or a noble's
// promotion. `startNew` starts a run; the banner asks for the next one with
// `onNextTask(true)`.
QtObject {
    property bool isNoble: false
    property bool isWholeNoble: true
    property bool isSuperNoble: false
    property bool isCurrentRoom: false
    property bool canJump: true
    // Seconds.
    property int aircraftStayTime: 3
    property string backGround: "qrc:/resource/chatroom/aircraft/bg_gift_banner.gif"
    property string fromAvatar: "qrc:/host/sample/avatar.png"
    property string fromNickName: "星河"
    property string toNickName: "小鹿"
    property string roomTitle: "深夜电台 · 陪你聊到天亮"
    property string roomId: "20001"
    property string icon: "qrc:/host/sample/user_star.png"
    property string actionDesc: "晋升为"
    property string nobleName: "公爵"
    property int batchNum: 10
    property int comboNum: 3
    property int superNo: 7

    signal startNew(bool isSelf, bool isCombo)

    function onNextTask(next) {
        fakeCallLog.record("AircraftBannerModel", "onNextTask", [next])
    }

    function enterRoom(roomId) {
        fakeCallLog.record("AircraftBannerModel", "enterRoom", [roomId])
    }

    function onNobleBannerClicked() {
        fakeCallLog.record("AircraftBannerModel", "onNobleBannerClicked", [])
    }
}
