import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12

// The room settings pages: the speak mode and the room's privacy write what
// the user clicks to their models and show what the models say; the friend
// picker searches, ticks, confirms and abandons.
TestCase {
    id: testCase

    name: "RoomSettings"
    when: windowShown

    property var savedFriends: []

    Component {
        id: pageHost

        Loader {
            width: 520
            height: 555
        }
    }

    function createPage(name) {
        var host = createTemporaryObject(pageHost, testCase.parent)
        host.source = "qrc:/qml/ChatRoom/roomsetting/" + name + ".qml"
        compare(host.status, Loader.Ready)
        return host.item
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function initTestCase() {
        for (var i = 0; i < roomPrivacyModel.friendList.count; ++i) {
            var friend = roomPrivacyModel.friendList.get(i)
            savedFriends.push({ uid: friend.uid, visibleCheckd: friend.visibleCheckd, avartar: friend.avartar,
                                name: friend.name, gender: friend.gender, diamondVipIcon: friend.diamondVipIcon,
                                showNo: friend.showNo })
        }
    }

    function init() {
        speakTypeModel.speakType = 1
        roomPrivacyModel.privacyModel = 1
        roomPrivacyModel.selectFriendCount = 1
        roomPrivacyModel.currentSelectedFriendCount = 1
        roomPrivacyModel.friendList.clear()
        for (var i = 0; i < savedFriends.length; ++i)
            roomPrivacyModel.friendList.append(savedFriends[i])
        roomPrivacyModel.searchList.clear()
        fakeCallLog.clear()
    }

    // --- speak mode ---

    function test_speakType_data() {
        return [
            { tag: "normal, click normal again", from: 1, click: 1 },
            { tag: "normal, click free", from: 1, click: 2 },
            { tag: "free, click free again", from: 2, click: 2 },
            { tag: "free, click normal", from: 2, click: 1 }
        ]
    }

    function test_speakType(data) {
        speakTypeModel.speakType = data.from
        fakeCallLog.clear()
        var page = createPage("SpeakTypePage")
        compare(child(page, "speakType1").checked, data.from === 1)
        compare(child(page, "speakType2").checked, data.from === 2)
        mouseClick(child(page, "speakType" + data.click))
        compare(fakeCallLog.countOf("speakTypeModel", "speakType"), 1)
        compare(fakeCallLog.lastArgs("speakTypeModel", "speakType"), [data.click])
        compare(child(page, "speakType1").checked, data.click === 1)
        compare(child(page, "speakType2").checked, data.click === 2)
    }

    function test_speakTypeFollowsModel() {
        var page = createPage("SpeakTypePage")
        mouseClick(child(page, "speakType2"))
        speakTypeModel.speakType = 1
        compare(child(page, "speakType1").checked, true)
        compare(child(page, "speakType2").checked, false)
    }

    // --- privacy ---

    function test_privacyClick_data() {
        return [
            { tag: "public again", click: 1 },
            { tag: "mutual friends", click: 2 },
            { tag: "chosen friends", click: 3 }
        ]
    }

    function test_privacyClick(data) {
        var page = createPage("RoomPrivacyPage")
        mouseClick(child(page, "privacyArea" + data.click))
        compare(fakeCallLog.countOf("roomPrivacyModel", "setRoomPrivacyMode"), 1)
        compare(fakeCallLog.lastArgs("roomPrivacyModel", "setRoomPrivacyMode"), [data.click])
        // The boxes still show the model's mode until the model changes it.
        for (var before = 1; before <= 3; ++before)
            compare(child(page, "privacy" + before).checked, before === 1, "box " + before + " before")
        roomPrivacyModel.privacyModel = data.click
        for (var mode = 1; mode <= 3; ++mode)
            compare(child(page, "privacy" + mode).checked, mode === data.click, "box " + mode)
    }

    // The boxes show the model's mode, before and after a click.
    function test_privacyFollowsModel() {
        var page = createPage("RoomPrivacyPage")
        var boxes = [null, child(page, "privacy1"), child(page, "privacy2"), child(page, "privacy3")]
        mouseClick(child(page, "privacyArea3"))
        compare(boxes[3].checked, false)
        roomPrivacyModel.privacyModel = 3
        compare(boxes[3].checked, true)
        roomPrivacyModel.privacyModel = 2
        compare(boxes[1].checked, false)
        compare(boxes[2].checked, true)
        compare(boxes[3].checked, false)
        roomPrivacyModel.privacyModel = 1
        compare(boxes[1].checked, true)
        compare(boxes[2].checked, false)
    }

    function test_chooseFriendsLink() {
        var page = createPage("RoomPrivacyPage")
        var link = findChild(child(page, "privacy3").parent, "chooseFriends")
        verify(link !== null)
        compare(link.visible, false)
        roomPrivacyModel.privacyModel = 3
        compare(link.visible, true)
        compare(link.textStr, "1位好友可见 >")
        var picker = child(page, "picker")
        compare(picker.visible, false)
        mouseClick(link)
        tryCompare(picker, "visible", true)
        picker.close()
    }

    // --- friend picker ---

    function openPicker() {
        var page = createPage("RoomPrivacyPage")
        var picker = child(page, "picker")
        picker.showAndActive()
        tryCompare(picker, "visible", true)
        return picker
    }

    function test_pickerSearch() {
        var picker = openPicker()
        var bar = child(picker.contentItem, "searchBar")
        var friends = child(picker.contentItem, "friendList")
        var results = child(picker.contentItem, "searchList")
        compare(bar.visible, true)
        compare(friends.visible, true)
        compare(results.visible, false)
        compare(child(picker.contentItem, "empty").visible, false)

        child(bar, "input").text = "星星"
        bar.search("星星")
        compare(fakeCallLog.lastArgs("roomPrivacyModel", "onRequestSearchList"), ["星星", true])
        // The model answers with the matching friend.
        roomPrivacyModel.searchList.append(savedFriends[0])
        compare(friends.visible, false)
        compare(results.visible, true)
        compare(results.count, 1)
        compare(child(picker.contentItem, "confirmButton").visible, true)

        bar.search("无人")
        compare(fakeCallLog.lastArgs("roomPrivacyModel", "onRequestSearchList"), ["无人", true])
        roomPrivacyModel.searchList.clear()
        compare(results.count, 0)
        compare(child(picker.contentItem, "empty").visible, true)
        compare(child(picker.contentItem, "emptyText").text, "没有找到匹配的好友")
        compare(child(picker.contentItem, "confirmButton").visible, false)

        child(bar, "input").text = ""
        compare(friends.visible, true)
        compare(results.visible, false)
        compare(child(picker.contentItem, "empty").visible, false)
        picker.close()
    }

    function test_pickerReopensOnFriends() {
        var picker = openPicker()
        var bar = child(picker.contentItem, "searchBar")
        child(bar, "input").text = "晚风"
        bar.search("晚风")
        picker.close()
        picker.showAndActive()
        compare(child(bar, "input").text, "")
        compare(child(picker.contentItem, "friendList").visible, true)
        picker.close()
    }

    function test_pickerNoFriends() {
        roomPrivacyModel.friendList.clear()
        var picker = openPicker()
        compare(child(picker.contentItem, "searchBar").visible, false)
        compare(child(picker.contentItem, "empty").visible, true)
        compare(child(picker.contentItem, "emptyText").text, "暂无好友，先去认识点朋友吧~")
        compare(child(picker.contentItem, "confirmButton").visible, false)
        picker.close()
    }

    function test_pickerRowTicks() {
        var picker = openPicker()
        var list = child(picker.contentItem, "friendList")
        var row = list.itemAtIndex(1)
        var tick = child(row, "tick")
        compare(tick.checked, false)
        mouseClick(child(row, "friendRow"))
        compare(fakeCallLog.lastArgs("roomPrivacyModel", "onItemChecked"), [true, "20003"])
        compare(tick.checked, true)
        // The model counts the tick in.
        roomPrivacyModel.currentSelectedFriendCount = 2
        compare(child(picker.contentItem, "confirmButton").textStr, "确认(2)")
        mouseClick(child(row, "friendRow"))
        compare(fakeCallLog.lastArgs("roomPrivacyModel", "onItemChecked"), [false, "20003"])
        compare(tick.checked, false)
        // The box keeps following the model.
        roomPrivacyModel.friendList.setProperty(1, "visibleCheckd", true)
        compare(tick.checked, true)
        picker.close()
    }

    function test_pickerEnds_data() {
        return [
            { tag: "close", button: "closeButton", method: "onChooseFriendAbort", other: "onChooseFriendConfirm" },
            { tag: "confirm", button: "confirmButton", method: "onChooseFriendConfirm", other: "onChooseFriendAbort" }
        ]
    }

    function test_pickerEnds(data) {
        var picker = openPicker()
        mouseClick(child(picker.contentItem, data.button))
        compare(fakeCallLog.countOf("roomPrivacyModel", data.method), 1)
        compare(fakeCallLog.countOf("roomPrivacyModel", data.other), 0)
        compare(picker.visible, false)
    }

    // --- hall page ---

    function test_hallPage() {
        var page = createPage("BaoHallPage")
        var users = child(page, "users")
        compare(users.count, TakenListModel.count)
        compare(users.height, 243)
        compare(users.itemAtIndex(0).height, 60)
        compare(users.itemAtIndex(0).proClicked, false)
        compare(child(page, "pageBar").policy, ScrollBar.AlwaysOff)
        // "+添加" asks the room logic.
        var add = child(page, "addButton")
        waitForRendering(page)
        mouseClick(add)
        compare(fakeCallLog.countOf("TakenListModel", "onAddClicked"), 1)
    }
}
