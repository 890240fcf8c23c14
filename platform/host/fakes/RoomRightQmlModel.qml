import QtQml 2.12

// Right-column actions (answered by answers/RoomRightQmlModelAnswers.qml).
QtObject {
    property bool recorded: false
    property bool collected: false
    property bool roomCloseTip: false
    property bool showSingEntry: false
    property bool showOrderInfo: false
    property string recordText: recorded ? qsTr("录制中") : qsTr("录制")

    // Minimises the room page.
    signal showMiniSize()
    // A recording was saved.
    signal sigRecordEnd()

    function onRecordClicked() {
        fakeCallLog.record("RoomRightQmlModel", "onRecordClicked", [])
    }

    function onAnnouncementClicked() {
        fakeCallLog.record("RoomRightQmlModel", "onAnnouncementClicked", [])
    }

    // Answered in answers/RoomRightQmlModelAnswers.qml.
    function onColletedClicked() {
        fakeCallLog.record("RoomRightQmlModel", "onColletedClicked", [])
    }

    function onSettingClicked() {
        fakeCallLog.record("RoomRightQmlModel", "onSettingClicked", [])
    }

    function onRoomCloseTipClick() {
        fakeCallLog.record("RoomRightQmlModel", "onRoomCloseTipClick", [])
    }

    function closeRoomClick() {
        fakeCallLog.record("RoomRightQmlModel", "closeRoomClick", [])
    }
}
