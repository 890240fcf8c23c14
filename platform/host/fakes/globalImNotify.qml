import QtQml 2.12

// A boss's invitation into the boss's own room, for a talent.
QtObject {
    // Pop-up flag: the view is loaded while it is true; the view clears it.
    property bool voiceVisible: false
    // The inviting boss.
    property string avatar: "qrc:/resource/common/default_avatar.png"
    property string nickname: "南栀"

    function joinVoiceOrderBossRoom() {
        fakeCallLog.record("globalImNotify", "joinVoiceOrderBossRoom", [])
    }
}
