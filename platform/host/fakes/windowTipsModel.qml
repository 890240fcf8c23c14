import QtQml 2.12

// Reward and unlock tips of the room: a prize, a blind-box gift to exchange,
// new emojis to try. `popupShow` names which (1, 2 or 3).
QtObject {
    // The prize (type 1) and the blind-box gift (type 2).
    property string message: qsTr("你在幸运抽奖中获得了限定头像框")
    property string icon: "qrc:/host/sample/user_moon.png"
    property string overTime: qsTr("7天")
    property string prizeDesc: qsTr("月光头像框")
    property string giftName: qsTr("星愿盲盒")
    // New emojis (type 3).
    property string title: qsTr("新表情上线啦")
    property string explain: qsTr("快去和房间里的小伙伴们互动吧")
    property var imgContents: ["qrc:/host/sample/user_moon.png", "qrc:/host/sample/user_star.png"]
    property int tabId: 0

    signal popupShow(int type)

    function conversionBlind() {
        fakeCallLog.record("windowTipsModel", "conversionBlind", [])
    }
}
