import QtQml 2.12

// The festive dress-up offer.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool visible: false
    property string background: "qrc:/host/sample/room_party.png"

    function immediateDress() {
        fakeCallLog.record("newYearModel", "immediateDress", [])
    }
}
