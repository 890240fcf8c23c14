import QtQml 2.12

// Kind and state of the current room. The sample room is an ordinary voice
// room; tests and the room logic switch the kinds on.
QtObject {
    property bool isDispatch: false
    property bool isPersonal: false
    property bool isBlindate: false
    // A frozen room takes no input in its areas.
    property bool roomFreeze: false
    // A radio room: the input row shows the guard medal entry.
    property bool isRadio: true

    // The host's seating choice for a radio room: double-host or single-host.
    function selectFMModel(isDoubleFM) {
        fakeCallLog.record("HvlChatroomQmlModel", "selectFMModel", [isDoubleFM])
    }
}
