import QtQml 2.12

// What the guard logic does when the input row's medal entry calls it.
QtObject {
    // The medal choice window opens.
    function onGuardEntryClicked() {
        guardLogicHandler.guardTagList.show()
    }

    // Joining the host's guard group gives its medal, which the user then
    // wears.
    function onJoinBtnClicked() {
        guardLogicHandler.guardTagShowState = 3
    }
}
