import QtQml 2.12

// Hands out z values: each panel shown or clicked comes above every earlier one.
QtObject {
    property int topZ: 100

    function onWindowShow() {
        topZ += 1
        fakeCallLog.record("ZOrderManager", "onWindowShow", [])
        return topZ
    }
}
