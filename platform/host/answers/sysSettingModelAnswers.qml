import QtQml 2.12

// What the settings logic does for the settings page.
QtObject {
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

    function linkRezirezAzesite() {
        hostAnswers.unavailable()
    }
}
