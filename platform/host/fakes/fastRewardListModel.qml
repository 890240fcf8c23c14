import QtQml.Models 2.12

// The fast-reward panel's gifts for one seated user. giftType 2 and 3 are
// counted gifts (2 runs out, 3 still sends at 0).
ListModel {
    property string toAvatar: "qrc:/host/sample/avatar.png"
    property string toNickName: "小鹿"

    signal showFastReward()
    signal closeFastReward()

    // combo: the click follows one on the same gift while its combo plays.
    function onReword(index, combo) {
        fakeCallLog.record("fastRewardListModel", "onReword", [index, combo])
    }

    function onRewordEnd() {
        fakeCallLog.record("fastRewardListModel", "onRewordEnd", [])
    }

    ListElement { giftAmount: 0; giftUrl: "qrc:/host/sample/user_star.png"; giftPrice: "1"; giftType: 1 }
    ListElement { giftAmount: 3; giftUrl: "qrc:/host/sample/user_moon.png"; giftPrice: "10"; giftType: 2 }
    ListElement { giftAmount: 1200; giftUrl: "qrc:/host/sample/noble_icon.png"; giftPrice: "52"; giftType: 3 }
}
