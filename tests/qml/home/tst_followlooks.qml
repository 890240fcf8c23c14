import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The follow list's follow button: what it draws followed or not, resting or
// hovered.
TestCase {
    id: testCase

    name: "FollowLooks"
    when: windowShown

    Component {
        id: listPage

        FollowAndFansView {
            width: 1280
            height: 800
        }
    }

    function init() {
        followfansViewModel.isFansPage = false
        followfansViewModel.clear()
        fakeCallLog.clear()
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function test_followButtonLook_data() {
        return [
            { tag: "followed, resting", followed: true, hovered: false, text: "已关注",
              label: "#a2a3a5", fill: "#00000000", border: 1, borderColor: "#46474b" },
            { tag: "followed, hovered", followed: true, hovered: true, text: "已关注",
              label: "#16aef0", fill: "#00000000", border: 1, borderColor: "#16aef0" },
            { tag: "not followed, resting", followed: false, hovered: false, text: "关注",
              label: "#ffffff", fill: "#16aef0", border: 0 },
            { tag: "not followed, hovered", followed: false, hovered: true, text: "关注",
              label: "#ffffff", fill: "#3ec4ff", border: 0 }
        ]
    }

    function test_followButtonLook(data) {
        // The follow list holds followed users; the fan list has some not followed back.
        followfansViewModel.isFansPage = !data.followed
        var page = createTemporaryObject(listPage, testCase.parent)
        verify(page !== null)
        var grid = child(page, "userGrid")
        tryVerify(function() { return grid.count > 1 })
        var index = -1
        for (var i = 0; i < followFansListModel.count; ++i)
            if (followFansListModel.get(i).followed === data.followed) {
                index = i
                break
            }
        verify(index >= 0, "a row followed: " + data.followed)
        grid.positionViewAtIndex(index, GridView.Contain)
        var row = child(grid, "userCell" + index)
        var button = child(row, "followButton")
        if (data.hovered)
            mouseMove(button, button.width / 2, button.height / 2)
        else
            mouseMove(page, 1, 1)
        tryCompare(button, "hovered", data.hovered)
        var label = child(row, "followLabel")
        compare(label.text, data.text)
        compare(String(label.color), data.label)
        compare(String(button.background.color), data.fill)
        compare(button.background.border.width, data.border)
        if (data.border > 0)
            compare(String(button.background.border.color), data.borderColor)
    }
}
