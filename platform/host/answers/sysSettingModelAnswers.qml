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

    // The service's web site lies outside the client.
    function linkRezirezAzesite() {
        hostAnswers.unavailable()
    }
}
