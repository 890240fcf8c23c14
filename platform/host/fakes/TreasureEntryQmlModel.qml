import QtQml 2.12

// The treasure-box entry of the right column: whether the box is open, its
// countdown text and the number of boxes to grab.
QtObject {
    property bool opened: false
    property string countText: "04:30"
    property int amount: 1

    function grab() {
        fakeCallLog.record("TreasureEntryQmlModel", "grab", [])
    }
}
