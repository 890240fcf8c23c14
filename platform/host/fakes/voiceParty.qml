import QtQml 2.12

// The nightly voice party: whether it is on, the countdown to it, and the
// ways into its rooms.
QtObject {
    property bool starting: true
    // No party time is configured.
    property bool unconfiged: false
    property string time: qsTr("每晚 20:00-24:00")
    property string person: qsTr("已有 1024 人报名")
    property int hour: 5
    property int minute: 0
    property int second: 9

    function openEntry(fromBanner) {
        fakeCallLog.record("voiceParty", "openEntry", [fromBanner])
    }

    function quickJoin() {
        fakeCallLog.record("voiceParty", "quickJoin", [])
    }

    function joinParty(roomId, tagName) {
        fakeCallLog.record("voiceParty", "joinParty", [roomId, tagName])
    }
}
