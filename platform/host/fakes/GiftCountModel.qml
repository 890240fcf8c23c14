import QtQml 2.12

// The gift combo card: who sends what to whom, the combo's progress and
// counts. The card's animations start on the signals; the card reports
// the end of each back so the next combo can follow.
QtObject {
    property bool playing: false
    property string backImage: ""
    property string fromAva: "qrc:/host/sample/avatar.png"
    property string fromNickName: "星河"
    property string toNickName: "小鹿"
    property string giftUrl: "qrc:/host/sample/user_star.png"
    property string processBarImage: ""
    property string blinkImage: ""
    // 0 to 100.
    property int process: 0
    property int batchNum: 1
    property int comboNum: 1

    signal sigInStart()
    signal sigOutStart()
    signal sigRise()

    function onInAnimationFinished() {
        fakeCallLog.record("GiftCountModel", "onInAnimationFinished", [])
    }

    function onOutAnimationFinished() {
        fakeCallLog.record("GiftCountModel", "onOutAnimationFinished", [])
    }
}
