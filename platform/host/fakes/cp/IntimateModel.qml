import QtQml 2.12

// The tag pair controller of an intimate-friend invitation. Calls are
// recorded under "<owner>.intimateModel".
QtObject {
    property string owner: ""
    readonly property string recordName: owner + ".intimateModel"

    // The user's own avatar and nickname.
    property string sourceAvatar: "qrc:/host/sample/avatar.png"
    property string sourceNickName: qsTr("林间小鹿")

    // The purchase is done: the windows close.
    signal sigCloseView()

    function getTagList() {
        fakeCallLog.record(recordName, "getTagList", [])
    }

    function selectCurTagId(tagId) {
        fakeCallLog.record(recordName, "selectCurTagId", [tagId])
    }

    function getPosition(x, y, width, height) {
        fakeCallLog.record(recordName, "getPosition", [x, y, width, height])
    }

    function bindIntimate(uid, tagId, leftIndex, rightIndex) {
        fakeCallLog.record(recordName, "bindIntimate", [uid, tagId, leftIndex, rightIndex])
    }
}
