import QtQml 2.12

// The system settings: notification switches, the recording folder, the
// close button's choice and the version. The actions only record; the
// settings logic's answers are in answers/sysSettingModelAnswers.qml.
QtObject {
    property bool msgCheck: true
    property bool orderCheck: true
    property bool voiceOrderCheck: false
    property bool orderVoiceCheck: true
    property bool voiceCheck: false
    // 1 minimise to the tray, 2 quit.
    property int closeOpt: 1
    property string recordPath: "/home/user/Music/Quorvel"
    property string curVersion: "v2.6.0"

    function msgNotifyChecked() {
        fakeCallLog.record("sysSettingModel", "msgNotifyChecked", [])
    }

    function orderNotifyChecked() {
        fakeCallLog.record("sysSettingModel", "orderNotifyChecked", [])
    }

    function voiceOrderNotifyChecked() {
        fakeCallLog.record("sysSettingModel", "voiceOrderNotifyChecked", [])
    }

    function orderVoiceNotifyChecked() {
        fakeCallLog.record("sysSettingModel", "orderVoiceNotifyChecked", [])
    }

    function voiceEffectChecked() {
        fakeCallLog.record("sysSettingModel", "voiceEffectChecked", [])
    }

    function changeRecordPath() {
        fakeCallLog.record("sysSettingModel", "changeRecordPath", [])
    }

    function closeOption(option) {
        fakeCallLog.record("sysSettingModel", "closeOption", [option])
    }

    function checkVersionUpdate() {
        fakeCallLog.record("sysSettingModel", "checkVersionUpdate", [])
    }

    function linkRezirezAzesite() {
        fakeCallLog.record("sysSettingModel", "linkRezirezAzesite", [])
    }
}
