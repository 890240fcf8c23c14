import QtQml.Models 2.12

// One decoration in detail, with its price plans as rows: `specId`,
// `agingType` (1 permanent, 2 `extendDays` days, 3 until `overTime`),
// `extendDays`, `overTime`, `price`. Also the newly earned decoration of the
// new-decoration pop-up. `popup` and `unshow` show and hide the detail,
// `showNewPendant` the pop-up.
ListModel {
    id: model

    property string title: "装扮详情"
    property bool isBubble: false
    property string pendantImg: "qrc:/host/sample/user_star.png"
    property string pendantBackgroundImg: "qrc:/host/sample/live_stage.png"
    property string nickname: "林间小鹿"
    property string pendantName: "樱花头饰"
    // 0 not owned, 1 owned.
    property int userOwnerStatus: 0
    // "ACTIVITY" or "BUY".
    property string acquireWay: "BUY"
    property string earnDesc: ""
    // 1 obtainable.
    property int earnStatus: 1
    property string curSpecId: "s2"
    property string operDesc: "立即购买"
    // The user's one diamond balance.
    property string balance: String(hostWallet.diamonds)

    property string titleOfNew: "恭喜获得新装扮"
    property string explainOfNew: "已放入你的装扮，快去佩戴吧"
    property string pendantImgOfNew: "qrc:/host/sample/user_star.png"
    property string avatarOfNew: "qrc:/host/sample/avatar.png"
    property string pendantNameOfNew: "星河头饰"
    property string earnDescOfNew: "周年庆活动获得"
    property string overTimeOfNew: "有效期至2027-01-01"
    property string buttonDescOfNew: "去佩戴"

    signal popup()
    signal unshow()
    signal showNewPendant()

    function prodNum() {
        return count
    }

    function productClicked(specId, price) {
        fakeCallLog.record("pendantDetail", "productClicked", [specId, price])
    }

    function operClicked() {
        fakeCallLog.record("pendantDetail", "operClicked", [])
    }

    function gotoStore() {
        fakeCallLog.record("pendantDetail", "gotoStore", [])
    }

    function gotoRecharge() {
        fakeCallLog.record("pendantDetail", "gotoRecharge", [])
    }

    function newPendantClicked() {
        fakeCallLog.record("pendantDetail", "newPendantClicked", [])
    }

    ListElement { specId: "s1"; agingType: 1; extendDays: 0; overTime: ""; price: 5200 }
    ListElement { specId: "s2"; agingType: 2; extendDays: 30; overTime: ""; price: 520 }
    ListElement { specId: "s3"; agingType: 3; extendDays: 0; overTime: "2027-02-14"; price: 1314 }
}
