import QtQml 2.12
import QtQml.Models 2.12

// The room's top contributors, one page per ranking.
QtObject {
    property bool isVisible: true
    property ListModel topTreeListData: ListModel {
        ListElement { ava0: "qrc:/host/sample/user_star.png"; ava1: "qrc:/host/sample/user_moon.png"; ava2: "qrc:/host/sample/avatar.png"; rankText: qsTr("日榜") }
        ListElement { ava0: "qrc:/host/sample/user_moon.png"; ava1: "qrc:/host/sample/avatar.png"; ava2: "qrc:/host/sample/user_star.png"; rankText: qsTr("周榜") }
    }

    // Opens the ranking of the page at index.
    function onRankClicked(index) {
        fakeCallLog.record("RankTopThreeQmlModel", "onRankClicked", [index])
    }
}
