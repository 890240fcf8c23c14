import QtQml 2.12

// The saved recording's note.
QtObject {
    // Opens the folder the recording was saved to.
    function onRecordPathClick() {
        fakeCallLog.record("RoomRecordAreaQmlModel", "onRecordPathClick", [])
    }
}
