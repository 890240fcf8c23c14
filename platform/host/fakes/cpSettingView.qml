import QtQml 2.12
import QtQml.Models 2.12

// The relation settings and the bound partners.
ListModel {
    // The cards are shown to others.
    property bool homepageShowCP: true
    // The CP relation is shown in chat rooms.
    property bool chatroomShowCP: true

    ListElement { avatar: "qrc:/host/sample/user_moon.png"; nickname: "月半"; title: "CP"; time: "2026-05-20"; uid: "20001"; type: 1 }
    ListElement { avatar: "qrc:/host/sample/user_star.png"; nickname: "星河"; title: "闺蜜"; time: "2026-08-01"; uid: "20002"; type: 2 }

    function requsetCPSettings() {
        fakeCallLog.record("cpSettingView", "requsetCPSettings", [])
    }

    function reverseCPCardSwitch() {
        fakeCallLog.record("cpSettingView", "reverseCPCardSwitch", [])
    }

    function reverseChatroomSwitch() {
        fakeCallLog.record("cpSettingView", "reverseChatroomSwitch", [])
    }

    function showRule(kind) {
        fakeCallLog.record("cpSettingView", "showRule", [kind])
    }

    function unbindCPOrFriend(uid, type, x, y) {
        fakeCallLog.record("cpSettingView", "unbindCPOrFriend", [uid, type, x, y])
    }
}
