import QtQml 2.12
import QtQml.Models 2.12

// Intimate mode and sleep link.
QtObject {
    // White noise is off.
    property bool isNoiseClose: true
    property bool isSleepLink: false
    property bool inviteLinkSleepVisible: false

    // The running link and the chosen white noise.
    property string timeStr: "01:25:36"
    property string noiseIcon: "qrc:/host/sample/user_moon.png"
    property string noiseSource: ""
    property int noiseType: 0

    // The result card of the last link.
    property string ava1: "qrc:/host/sample/avatar.png"
    property string ava2: "qrc:/host/sample/user_star.png"
    property string nickname1: qsTr("晚风")
    property string nickname2: qsTr("星河")
    property string resTimeString: "07:42:10"
    property string startTimeStr: "23:18"

    property ListModel whiteNoiseList: ListModel {
        ListElement { icon: "qrc:/host/sample/user_moon.png"; name: qsTr("关闭"); type: 0 }
        ListElement { icon: "qrc:/host/sample/user_star.png"; name: qsTr("雨声"); type: 1 }
        ListElement { icon: "qrc:/host/sample/user_moon.png"; name: qsTr("海浪"); type: 2 }
        ListElement { icon: "qrc:/host/sample/user_star.png"; name: qsTr("篝火"); type: 3 }
        ListElement { icon: "qrc:/host/sample/user_moon.png"; name: qsTr("虫鸣"); type: 4 }
        ListElement { icon: "qrc:/host/sample/user_star.png"; name: qsTr("风声"); type: 5 }
    }

    signal invitedLinkSleep(string nickName)
    signal linkSleepResultCard()

    function openSleepIntroduce() {
        fakeCallLog.record("ChatRoomIntimatModel", "openSleepIntroduce", [])
    }

    function inviteLinkSleep() {
        fakeCallLog.record("ChatRoomIntimatModel", "inviteLinkSleep", [])
    }

    function onInviteReply(accepted) {
        fakeCallLog.record("ChatRoomIntimatModel", "onInviteReply", [accepted])
    }

    function abortSleepLink() {
        fakeCallLog.record("ChatRoomIntimatModel", "abortSleepLink", [])
    }

    // The logic calls `afterMusic` once the room music is out of the way; the
    // sample room stops it at once.
    function onEnsureMusicPlayer(afterMusic) {
        fakeCallLog.record("ChatRoomIntimatModel", "onEnsureMusicPlayer", [afterMusic])
        if (typeof afterMusic === "function")
            afterMusic()
    }

    function toastMusicPlaying() {
        fakeCallLog.record("ChatRoomIntimatModel", "toastMusicPlaying", [])
    }

    function onNoiseClicked(close, type) {
        fakeCallLog.record("ChatRoomIntimatModel", "onNoiseClicked", [close, type])
    }

    function onConfirmNoise() {
        fakeCallLog.record("ChatRoomIntimatModel", "onConfirmNoise", [])
    }
}
