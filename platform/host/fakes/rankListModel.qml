import QtQml.Models 2.12

// The rankings the lobby's ranking card can show.
ListModel {
    property string currentTab: "财富榜"

    function onRankTabChanged(tabName) {
        fakeCallLog.record("rankListModel", "onRankTabChanged", [tabName])
        currentTab = tabName
    }

    // desc: the period chosen (from rankTabDataModel).
    function onRankChanged(desc) {
        fakeCallLog.record("rankListModel", "onRankChanged", [desc])
    }

    function onLookOverAll() {
        fakeCallLog.record("rankListModel", "onLookOverAll", [])
    }

    function onLookOverRankUser(uid) {
        fakeCallLog.record("rankListModel", "onLookOverRankUser", [uid])
    }

    ListElement { tabName: "财富榜" }
    ListElement { tabName: "魅力榜" }
    ListElement { tabName: "房间榜" }
}
