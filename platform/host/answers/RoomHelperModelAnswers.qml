import QtQml 2.12

// What the room logic does when the room helper's settings button is clicked.
QtObject {
    // The helper's settings are a window of the outside logic.
    function onSettingBtnClicked() {
        hostAnswers.unavailable()
    }
}
