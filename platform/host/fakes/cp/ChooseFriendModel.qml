import QtQml 2.12
import QtQml.Models 2.12

// A friend chooser of the relation purchase. Calls are recorded under `owner`.
QtObject {
    id: root

    property string owner: ""

    // Written by the view: true for a CP invitation.
    property bool isChooseCp: false
    property ListModel friendListModel: ListModel {
        ListElement { uid: "20001"; name: "月半"; avartar: "qrc:/host/sample/user_moon.png"; showNo: "ID 20001" }
        ListElement { uid: "20002"; name: "星河"; avartar: "qrc:/host/sample/user_star.png"; showNo: "ID 20002" }
    }
    // The list shows search results.
    property bool searchFlage: false
    property int resultCount: friendListModel.count
    property IntimateModel intimateModel: IntimateModel {
        owner: root.owner
    }

    // Opens the tag pair window for that user.
    signal sigIntimacyTagView(int row, string name, string avatar, string uid)
    signal sigCloseView()
    signal closing()

    function clear() {
        fakeCallLog.record(owner, "clear", [])
    }

    function getUsers() {
        fakeCallLog.record(owner, "getUsers", [])
    }

    function searchUsers(text) {
        fakeCallLog.record(owner, "searchUsers", [text])
    }

    function getPosition(x, y, width, height) {
        fakeCallLog.record(owner, "getPosition", [x, y, width, height])
    }

    function queryExistFriend(index, uid, name, avartar) {
        fakeCallLog.record(owner, "queryExistFriend", [index, uid, name, avartar])
    }
}
