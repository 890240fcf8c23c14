import QtQml 2.12
import QtQml.Models 2.12

// The relation cards of a profile page and their controller.
ListModel {
    // The relation tab exists.
    property bool showEnrty: true
    // The tab's content shows.
    property bool displayCp: true
    // The cards are the user's own.
    property bool myself: true
    // The rectangle, in screen coordinates, the relation windows centre on.
    property real posX: 100
    property real posY: 80
    property real width: 1000
    property real height: 640

    // type 1 is a CP card, every other type an intimate-friend card.
    ListElement { type: 1; hasCP: true; cardDescribe: ""; title: "誓言CP"; level: "Lv.3"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "月半"; uid: "20001"; time: "2026-05-20"; house: "https://example.invalid/cp/house"; info: "https://example.invalid/cp/level" }
    ListElement { type: 2; hasCP: true; cardDescribe: ""; title: "闺蜜"; level: "Lv.1"; avatar: "qrc:/host/sample/user_star.png"; nickname: "星河"; uid: "20002"; time: "2026-08-01"; house: ""; info: "https://example.invalid/intimate/info" }
    ListElement { type: 2; hasCP: false; cardDescribe: "添加挚友"; title: ""; level: ""; avatar: ""; nickname: ""; uid: ""; time: ""; house: ""; info: "" }
    ListElement { type: 1; hasCP: false; cardDescribe: "添加CP"; title: ""; level: ""; avatar: ""; nickname: ""; uid: ""; time: ""; house: ""; info: "" }

    function getBkPostion() {
        fakeCallLog.record("cpListModel", "getBkPostion", [])
    }

    function openWebPage(url, width, height, flag) {
        var args = [url, width, height]
        if (flag !== undefined)
            args.push(flag)
        fakeCallLog.record("cpListModel", "openWebPage", args)
    }

    function openHomepage(uid) {
        fakeCallLog.record("cpListModel", "openHomepage", [uid])
    }

    function showStore() {
        fakeCallLog.record("cpListModel", "showStore", [])
    }
}
