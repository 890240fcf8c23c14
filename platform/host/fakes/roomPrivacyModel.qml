import QtQml 2.12
import QtQml.Models 2.12

// Who sees the personal room: 1 public, 2 mutual friends, 3 chosen friends,
// with the picker of the chosen friends (answered by
// answers/roomPrivacyModelAnswers.qml).
QtObject {
    id: root

    property int privacyModel: 1
    // The chosen friends that see the room.
    property int selectFriendCount: 1
    // Ticked in the picker so far.
    property int currentSelectedFriendCount: 1

    property ListModel friendList: ListModel {
        ListElement {
            uid: "20002"; visibleCheckd: true; avartar: "qrc:/host/sample/user_star.png"; name: "星星不眨眼"
            gender: 2; diamondVipIcon: "qrc:/host/sample/diamond_level.png"; showNo: "ID:20002"
        }
        ListElement {
            uid: "20003"; visibleCheckd: false; avartar: "qrc:/host/sample/user_moon.png"; name: "月亮不睡我不睡"
            gender: 1; diamondVipIcon: ""; showNo: "ID:20003"
        }
        ListElement {
            uid: "20004"; visibleCheckd: false; avartar: "qrc:/host/sample/avatar.png"; name: "晚风"
            gender: 2; diamondVipIcon: ""; showNo: "ID:20004"
        }
    }

    property ListModel searchList: ListModel {}

    function setRoomPrivacyMode(mode) {
        fakeCallLog.record("roomPrivacyModel", "setRoomPrivacyMode", [mode])
    }

    function onRequestSearchList(text, flag) {
        fakeCallLog.record("roomPrivacyModel", "onRequestSearchList", [text, flag])
    }

    function onItemChecked(checked, uid) {
        fakeCallLog.record("roomPrivacyModel", "onItemChecked", [checked, uid])
    }

    function onChooseFriendConfirm() {
        fakeCallLog.record("roomPrivacyModel", "onChooseFriendConfirm", [])
    }

    function onChooseFriendAbort() {
        fakeCallLog.record("roomPrivacyModel", "onChooseFriendAbort", [])
    }
}
