import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The friend chooser follows what its model shows: the search results, or
// none ("没有匹配的结果"). The test changes the model as the relation logic
// does after a search; the fakes only record.
TestCase {
    id: testCase

    name: "RelationChooser"
    when: windowShown

    property var friends: []

    Component {
        id: friendChooser

        ChooseCPFriend {
            chooseFriendModel: chooseIntimateModel
        }
    }

    function initTestCase() {
        var list = chooseIntimateModel.friendListModel
        for (var i = 0; i < list.count; ++i) {
            var row = list.get(i)
            friends.push({ uid: row.uid, name: row.name, avartar: row.avartar, showNo: row.showNo })
        }
    }

    function init() {
        fakeCallLog.clear()
        chooseIntimateModel.searchFlage = false
        show(friends)
    }

    function show(rows) {
        var list = chooseIntimateModel.friendListModel
        list.clear()
        for (var i = 0; i < rows.length; ++i)
            list.append(rows[i])
    }

    function child(item, name) {
        var found = findChild(item, name)
        if (found === null && item.contentItem)
            found = findChild(item.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function test_searchResult_data() {
        return [
            { tag: "no match", rows: [], noResult: true, colour: "" },
            { tag: "one match", rows: [{ uid: "30001", name: "橘子汽水", avartar: "qrc:/host/sample/avatar.png", showNo: "ID 30001" }],
              noResult: false, colour: "#16aef0" }
        ]
    }

    function test_searchResult(data) {
        var chooser = createTemporaryObject(friendChooser, testCase)
        chooser.showAndActive()
        tryCompare(chooser, "visible", true)
        var list = child(chooser, "friendList")
        var noResult = child(chooser, "noResult")
        compare(noResult.visible, false)
        tryCompare(list, "count", friends.length)

        chooseIntimateModel.searchFlage = true
        show(data.rows)
        compare(list.count, data.rows.length)
        compare(noResult.visible, data.noResult)
        compare(noResult.text, "没有匹配的结果")
        if (data.rows.length > 0) {
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            compare(String(child(list.itemAtIndex(0), "userNumber").color), data.colour)
        }

        // The friends again: the hint goes.
        chooseIntimateModel.searchFlage = false
        show(friends)
        compare(noResult.visible, false)
        chooser.hide()
    }
}
