import QtQml 2.12

// What the settings logic does when the settings page calls it: each switch
// turns, the recording folder changes, and both are kept across starts, as
// is the close choice (the host window reads `closeOpt` when the title bar's
// close is clicked).
QtObject {
    id: table

    readonly property string _closeSetting: "closeOpt"
    // The switches, each kept under its own name.
    readonly property var _switches: ["msgCheck", "orderCheck", "voiceOrderCheck", "orderVoiceCheck", "voiceCheck"]
    readonly property string _pathSetting: "recordPath"

    // The settings as the user left them at the last start; what was never
    // changed keeps the service's default.
    Component.onCompleted: {
        var stored = Number(hostAnswers.setting(_closeSetting, sysSettingModel.closeOpt))
        if (stored === 1 || stored === 2)
            sysSettingModel.closeOpt = stored
        for (var i = 0; i < _switches.length; ++i) {
            var kept = hostAnswers.setting(_switches[i], sysSettingModel[_switches[i]])
            // The settings file gives its values back as text.
            sysSettingModel[_switches[i]] = kept === true || kept === "true"
        }
        var path = String(hostAnswers.setting(_pathSetting, sysSettingModel.recordPath))
        if (path !== "")
            sysSettingModel.recordPath = path
    }

    function _turn(name) {
        sysSettingModel[name] = !sysSettingModel[name]
        hostAnswers.saveSetting(name, sysSettingModel[name])
    }

    function msgNotifyChecked() {
        _turn("msgCheck")
    }

    function orderNotifyChecked() {
        _turn("orderCheck")
    }

    function voiceOrderNotifyChecked() {
        _turn("voiceOrderCheck")
    }

    function orderVoiceNotifyChecked() {
        _turn("orderVoiceCheck")
    }

    function voiceEffectChecked() {
        _turn("voiceCheck")
    }

    // option: 1 minimise to the tray, 2 quit.
    function closeOption(option) {
        sysSettingModel.closeOpt = option
        hostAnswers.saveSetting(_closeSetting, option)
    }

    // The recording folder: the user picks another one.
    function changeRecordPath() {
        hostAnswers.chooseFolder(sysSettingModel.recordPath, function(path) {
            if (path !== "") {
                sysSettingModel.recordPath = path
                hostAnswers.saveSetting(table._pathSetting, path)
            }
        })
    }

    // No update service here: this build is the newest there is.
    function checkVersionUpdate() {
        hostAnswers.toast(qsTr("当前已是最新版本"))
    }

    // The service's web site lies outside the client.
    function linkRezirezAzesite() {
        hostAnswers.unavailable()
    }
}
