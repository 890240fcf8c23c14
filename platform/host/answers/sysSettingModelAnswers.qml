import QtQml 2.12

// What the settings logic does when the settings page calls it: each switch
// is saved and turns; the close choice is kept across starts (the host
// window reads `closeOpt` when the title bar's close is clicked).
QtObject {
    id: table

    readonly property string _closeSetting: "closeOpt"

    Component.onCompleted: {
        var stored = Number(hostAnswers.setting(_closeSetting, sysSettingModel.closeOpt))
        if (stored === 1 || stored === 2)
            sysSettingModel.closeOpt = stored
    }

    function msgNotifyChecked() {
        sysSettingModel.msgCheck = !sysSettingModel.msgCheck
    }

    function orderNotifyChecked() {
        sysSettingModel.orderCheck = !sysSettingModel.orderCheck
    }

    function voiceOrderNotifyChecked() {
        sysSettingModel.voiceOrderCheck = !sysSettingModel.voiceOrderCheck
    }

    function orderVoiceNotifyChecked() {
        sysSettingModel.orderVoiceCheck = !sysSettingModel.orderVoiceCheck
    }

    function voiceEffectChecked() {
        sysSettingModel.voiceCheck = !sysSettingModel.voiceCheck
    }

    // option: 1 minimise to the tray, 2 quit.
    function closeOption(option) {
        sysSettingModel.closeOpt = option
        hostAnswers.saveSetting(_closeSetting, option)
    }

    // The recording folder: the user picks another one.
    function changeRecordPath() {
        hostAnswers.chooseFolder(sysSettingModel.recordPath, function(path) {
            if (path !== "")
                sysSettingModel.recordPath = path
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
