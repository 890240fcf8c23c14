import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The room controls whose answer is a window of the outside logic or lies
// outside the client: "房间设置" opens the room settings with their pages
// (the privacy page in personal rooms, whose friend picker searches by name
// or number, "包厅"); the team banner (the
// draw-and-guess tray) opens the game's window; quick reply, the rank pill,
// "混响" and "伴音" say that they are not available here rather than doing
// nothing.
TestCase {
    id: testCase

    name: "ControlRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    function init() {
        fakeCallLog.clear()
        toasts.clear()
        mainView.chatRoomVisible = true
        HvlChatroomQmlModel.isPersonal = false
        vuradirLogicHandler.ffCurHostIsAtRoom = true
        // A red packet waits in the room.
        boxEntryQmlModel.visible = true
    }

    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        tryVerify(function() { return Road.inputRowReady(page) }, 20000, "the input row")
        return page
    }

    function settledItem(root, name) {
        var item = null
        tryVerify(function() { return Road.settled(testCase, item = Road.visibleNamed(root, name), root) }, 20000, name)
        return item
    }

    function test_roomSettingsPages_data() {
        return [
            { tag: "voice room", personal: false, pages: ["SpeakTypePage", "BaoHallPage"], names: ["上麦模式", "包厅"] },
            { tag: "personal room", personal: true, pages: ["SpeakTypePage", "RoomPrivacyPage", "BaoHallPage"],
              names: ["上麦模式", "隐私设置", "包厅"] }
        ]
    }

    function test_roomSettingsPages(data) {
        HvlChatroomQmlModel.isPersonal = data.personal
        var page = createPage()
        mouseClick(settledItem(page, "roomsetBtn"))
        compare(fakeCallLog.countOf("RoomRightQmlModel", "onSettingClicked"), 1)
        var settings = hostAnswers.window("RoomSettingsWindow")
        verify(settings !== null)
        tryCompare(settings, "visible", true)
        var loader = Road.allNamed(settings.contentItem, "settingsPage")[0]
        for (var i = 0; i < data.pages.length; ++i) {
            var tab = settledItem(settings.contentItem, "settingsTab" + i)
            compare(Road.withText(tab, data.names[i]).length, 1)
            mouseClick(tab)
            compare(String(loader.source), "qrc:/qml/ChatRoom/roomsetting/" + data.pages[i] + ".qml")
            tryCompare(loader, "status", Loader.Ready, 20000)
        }
        verify(Road.allNamed(settings.contentItem, "settingsTab" + data.pages.length).length === 0)
        // The hall page's "+添加": booking the hall lies outside the client.
        mouseClick(settledItem(settings.contentItem, "addButton"))
        compare(fakeCallLog.countOf("TakenListModel", "onAddClicked"), 1)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "该功能在此处不可用")
        settings.close()
    }

    // The privacy page of a personal room: "指定好友可见" and its friend
    // picker, whose search finds friends by name or by number.
    function test_privacyFriendSearch_data() {
        return [
            { tag: "by name", text: "星星", uid: "20002" },
            { tag: "by number", text: "20003", uid: "20003" }
        ]
    }

    function test_privacyFriendSearch(data) {
        HvlChatroomQmlModel.isPersonal = true
        var page = createPage()
        mouseClick(settledItem(page, "roomsetBtn"))
        var settings = hostAnswers.window("RoomSettingsWindow")
        verify(settings !== null)
        tryCompare(settings, "visible", true)
        mouseClick(settledItem(settings.contentItem, "settingsTab1"))
        tryCompare(Road.allNamed(settings.contentItem, "settingsPage")[0], "status", Loader.Ready)
        mouseClick(settledItem(settings.contentItem, "privacyArea3"))
        compare(roomPrivacyModel.privacyModel, 3)
        mouseClick(settledItem(settings.contentItem, "chooseFriends"))
        var picker = Road.allNamed(settings.contentItem, "picker")[0]
        tryCompare(picker, "visible", true)
        var input = settledItem(picker.contentItem, "input")
        mouseClick(input)
        // As an input method commits it (names are not typed key by key).
        input.insert(0, data.text)
        compare(input.text, data.text)
        keyClick(Qt.Key_Return)
        compare(fakeCallLog.lastArgs("roomPrivacyModel", "onRequestSearchList"), [data.text, true])
        var results = Road.allNamed(picker.contentItem, "searchList")[0]
        verify(Road.shown(results))
        tryCompare(results, "count", 1)
        compare(roomPrivacyModel.searchList.get(0).uid, data.uid)
        picker.close()
        settings.close()
    }

    function test_teamBannerOpensTheGame() {
        var page = createPage()
        GuessModel.guessbubbleStatus = 1
        GuessModel.gameInvotor = false
        mouseClick(settledItem(page, "trayMouse"))
        compare(fakeCallLog.countOf("GuessModel", "openGuessBubble"), 1)
        var joined = Road.allNamed(page, "gameInvited")[0]
        tryCompare(joined, "visible", true, 20000)
        joined.close()
    }

    function test_answerLiesOutside_data() {
        return [
            { tag: "quick reply", control: "quickReplyButton", object: "RoomInputAreaQmlModel", method: "onQuickRepClicked" },
            { tag: "rank pill", control: "rankPage", object: "RankTopThreeQmlModel", method: "onRankClicked" },
            { tag: "混响", box: true, control: "row0", object: "RoomToolBarQmlModel", method: "OnMusicBoxClicked" },
            { tag: "伴音", box: true, control: "row2", object: "RoomToolBarQmlModel", method: "OnMusicBoxClicked" }
        ]
    }

    function test_answerLiesOutside(data) {
        var page = createPage()
        // The rank pill is a page of a carousel: held
        // on its first page, so the control is not turned away under the
        // pointer however slow the machine.
        Road.allWhere(page, function(o) { return o.timerInterval !== undefined && o.currentIndex !== undefined })
            .forEach(function(carousel) {
                carousel.timerInterval = 3600000
                carousel.currentIndex = 0
            })
        if (data.box)
            mouseClick(settledItem(page, "musicBoxBtn"))
        mouseClick(settledItem(page, data.control))
        compare(fakeCallLog.countOf(data.object, data.method), 1)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "该功能在此处不可用")
    }

    // A manager's menu on the chat feed: "全员禁言" mutes the room (the menu
    // then offers "关闭禁言"), "清屏" empties the feeds.
    function test_managersFeedMenu() {
        RoomMsgAreaQmlModel.hasPermission = true
        RoomMsgAreaQmlModel.allUserSilent = false
        var page = createPage()
        var stack = settledItem(page, "stack")
        var menu = Road.allNamed(page, "menu")[0]
        mouseClick(stack, stack.width / 2, stack.height / 2, Qt.RightButton)
        tryCompare(menu, "opened", true)
        mouseClick(settledItem(page, "silentItem"))
        compare(RoomMsgAreaQmlModel.allUserSilent, true)
        tryCompare(menu, "visible", false)
        mouseClick(stack, stack.width / 2, stack.height / 2, Qt.RightButton)
        tryCompare(menu, "opened", true)
        compare(Road.allNamed(page, "silentItem")[0].text, "关闭禁言")
        verify(normalMsgModel.rowCount() > 0)
        mouseClick(settledItem(page, "clearItem"))
        compare(normalMsgModel.rowCount(), 0)
        RoomMsgAreaQmlModel.hasPermission = false
        RoomMsgAreaQmlModel.allUserSilent = false
    }
}
