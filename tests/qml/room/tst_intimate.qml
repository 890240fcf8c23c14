import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea/Intimate"

// Intimate mode (introduction and friend chooser), the sleep-link
// invitation windows, the link panel with its white-noise chooser, and the
// mode tile.
TestCase {
    id: testCase

    name: "Intimate"
    when: windowShown

    // Stands for the room page, where the in-page windows move when shown.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias introduce: introduce
            property alias invite: invite
            property alias inviteReply: inviteReply
            property alias panel: panel
            property alias result: result

            width: 1280
            height: 708

            IntimateModeIntroduce {
                id: introduce
            }

            SleepLinkIntroduce {
                id: invite
            }

            OnSleepInvite {
                id: inviteReply
                nickName: "晚风"
            }

            SleepLinkControlPanel {
                id: panel
            }

            LinkSleepResult {
                id: result
            }
        }
    }

    // A mode-choice window with two tiles.
    Component {
        id: modeWindow

        Item {
            id: chooseModeWnd

            property int selectedIndex: 0

            width: 400
            height: 200

            Row {
                ChooseModeItem {
                    objectName: "tile1"
                    modeIndex: 1
                    modeName: "亲密模式"
                }

                ChooseModeItem {
                    objectName: "tile2"
                    modeIndex: 2
                    modeName: "派单模式"
                }
            }
        }
    }

    function init() {
        fakeCallLog.clear()
        RoomToolBarQmlModel.searchListModel.clear()
        MusicLogicHandler.isCreator = true
        MusicLogicHandler.playing = false
        ChatRoomIntimatModel.noiseSource = ""
        ChatRoomIntimatModel.noiseType = 0
    }

    function createPage() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        verify(page !== null)
        return page
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function openChooser(page) {
        page.introduce.show()
        mouseClick(child(page.introduce, "chooseFriendButton"))
        var chooser = child(page.introduce, "chooseIntimateFriend")
        compare(chooser.visible, true)
        return chooser
    }

    function test_introductionLink() {
        var page = createPage()
        page.introduce.show()
        mouseClick(child(page.introduce, "introduceLink"))
        compare(fakeCallLog.countOf("RoomToolBarQmlModel", "showIntroduce"), 1)
    }

    function test_introductionOpensTheChooser() {
        var page = createPage()
        openChooser(page)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "onRequestInnerUserList"), [true])
    }

    function test_eachShowingAsksForTheRoomsUsers() {
        var page = createPage()
        var chooser = openChooser(page)
        child(chooser, "tabs").currentIndex = 1
        chooser.close()
        fakeCallLog.clear()
        chooser.show()
        compare(fakeCallLog.countOf("RoomToolBarQmlModel", "onRequestInnerUserList"), 1)
    }

    function test_tabsAskTheirList_data() {
        return [
            { tag: "friends", tabs: [1], method: "onRequestFriendList" },
            { tag: "back to the room's users", tabs: [1, 0], method: "onRequestInnerUserList" }
        ]
    }

    function test_tabsAskTheirList(data) {
        var page = createPage()
        var chooser = openChooser(page)
        var tabs = child(chooser, "tabs")
        for (var i = 0; i < data.tabs.length; ++i) {
            fakeCallLog.clear()
            tabs.currentIndex = data.tabs[i]
        }
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", data.method), [true])
    }

    function test_searchShowsTheResults() {
        var page = createPage()
        var chooser = openChooser(page)
        var bar = child(chooser, "searchBar")
        bar.search("月亮")
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "onRequestSearchList"), ["月亮", true])
        compare(child(chooser, "tabsBlock").visible, false)
        compare(child(chooser, "searchResults").visible, true)
        compare(child(chooser, "noMatch").visible, true)

        RoomToolBarQmlModel.searchListModel.append({ avartar: "", name: "月亮", showNo: "ID 3", uid: "3" })
        tryCompare(child(chooser, "noMatch"), "visible", false)

        bar.clearSearch()
        compare(child(chooser, "tabsBlock").visible, true)
        compare(child(chooser, "searchResults").visible, false)
    }

    function test_choosingAFriendSwitchesTheMode_data() {
        return [
            { tag: "room's users", list: "innerList", tab: 0, search: "", model: "innerListModel" },
            { tag: "friends", list: "friendList", tab: 1, search: "", model: "friendListModel" },
            { tag: "search", list: "searchList", tab: 0, search: "月亮", model: "searchListModel" }
        ]
    }

    function test_choosingAFriendSwitchesTheMode(data) {
        RoomToolBarQmlModel.searchListModel.append({ avartar: "", name: "月亮", showNo: "ID 3", uid: "3" })
        var page = createPage()
        var chooser = openChooser(page)
        child(chooser, "tabs").currentIndex = data.tab
        if (data.search !== "")
            child(chooser, "searchBar").search(data.search)
        var list = child(chooser, data.list)
        tryVerify(function () { return list.count > 0 })
        var row = RoomToolBarQmlModel[data.model].get(0)
        // The list's own invite button emits this (FriendList).
        list.btnClicked(row.uid, row.name)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "switchRoomMode"), [9, row.uid, row.name])
    }

    function test_skipSwitchesWithoutAFriend() {
        var page = createPage()
        var chooser = openChooser(page)
        mouseClick(child(chooser, "skipButton"))
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "switchRoomMode"), [9])
    }

    function test_modeChosenClosesBoth() {
        var page = createPage()
        var chooser = openChooser(page)
        RoomToolBarQmlModel.userChooseIntimateMode()
        compare(chooser.visible, false)
        compare(page.introduce.visible, false)
    }

    function test_closingTheIntroductionClosesTheChooser() {
        var page = createPage()
        var chooser = openChooser(page)
        page.introduce.close()
        compare(chooser.visible, false)
    }

    function test_invitationButtons_data() {
        return [
            { tag: "send", window: "invite", button: "sendButton", method: "inviteLinkSleep", args: [] },
            { tag: "accept", window: "inviteReply", button: "acceptButton", method: "onInviteReply", args: [true] },
            { tag: "refuse", window: "inviteReply", button: "refuseButton", method: "onInviteReply", args: [false] }
        ]
    }

    function test_invitationButtons(data) {
        var page = createPage()
        var window = page[data.window]
        window.show()
        mouseClick(child(window, data.button))
        compare(fakeCallLog.lastArgs("ChatRoomIntimatModel", data.method), data.args)
        compare(window.visible, false)
    }

    function test_invitationNamesTheInviter() {
        var page = createPage()
        compare(child(page.inviteReply, "inviter").text, "晚风")
    }

    function test_sleepLinkIntroductionLink() {
        var page = createPage()
        page.invite.show()
        mouseClick(child(page.invite, "introduceLink"))
        compare(fakeCallLog.countOf("ChatRoomIntimatModel", "openSleepIntroduce"), 1)
        compare(page.invite.visible, true)
    }

    function test_abortEndsTheLink() {
        var page = createPage()
        mouseClick(child(page.panel, "abortButton"))
        compare(fakeCallLog.countOf("ChatRoomIntimatModel", "abortSleepLink"), 1)
    }

    function test_noiseSwitch_data() {
        return [
            { tag: "creator with music playing", creator: true, playing: true,
              ensure: 1, toast: 0, opens: true },
            { tag: "listener with music playing", creator: false, playing: true,
              ensure: 0, toast: 1, opens: false },
            { tag: "creator without music", creator: true, playing: false,
              ensure: 0, toast: 0, opens: true },
            { tag: "listener without music", creator: false, playing: false,
              ensure: 0, toast: 0, opens: true }
        ]
    }

    function test_noiseSwitch(data) {
        MusicLogicHandler.isCreator = data.creator
        MusicLogicHandler.playing = data.playing
        var page = createPage()
        mouseClick(child(page.panel, "noiseSwitch"))
        compare(fakeCallLog.countOf("ChatRoomIntimatModel", "onEnsureMusicPlayer"), data.ensure)
        compare(fakeCallLog.countOf("ChatRoomIntimatModel", "toastMusicPlaying"), data.toast)
        compare(child(page.panel, "setWhiteNoise").visible, data.opens)
    }

    function test_noiseCells_data() {
        return [
            { tag: "关闭", cell: "noise_0", close: true, type: 0, playing: false },
            { tag: "a noise", cell: "noise_2", close: false, type: 2, playing: true }
        ]
    }

    function test_noiseCells(data) {
        var page = createPage()
        var noise = child(page.panel, "setWhiteNoise")
        noise.show()
        var preview = child(noise, "preview")
        preview.play()
        waitForRendering(noise)
        mouseClick(child(noise, data.cell))
        compare(fakeCallLog.lastArgs("ChatRoomIntimatModel", "onNoiseClicked"), [data.close, data.type])
        compare(preview.playing, data.playing)
    }

    function test_chosenNoiseIsFramed() {
        ChatRoomIntimatModel.noiseType = 2
        var page = createPage()
        var noise = child(page.panel, "setWhiteNoise")
        compare(child(child(noise, "noise_2"), "frame").source,
                "qrc:/resource/chatroom/intimate/pic_selectwhitenoise_sel.png")
        compare(String(child(child(noise, "noise_1"), "frame").source), "")
    }

    function test_newNoiseSourcePlays() {
        var page = createPage()
        var preview = child(child(page.panel, "setWhiteNoise"), "preview")
        ChatRoomIntimatModel.noiseSource = "qrc:/host/sample/rain.mp3"
        compare(preview.playing, true)
        compare(preview.loops < 0, true, "the preview loops forever")
    }

    function test_volume_data() {
        return [
            { tag: "silent", value: 0, volume: 0, text: "0",
              icon: "qrc:/resource/chatroom/intimate/icon_silent.png" },
            { tag: "at start", value: 5, volume: 0.5, text: "5",
              icon: "qrc:/resource/chatroom/intimate/icon_sound.png" },
            { tag: "rounded", value: 0.4, volume: 0, text: "0",
              icon: "qrc:/resource/chatroom/intimate/icon_silent.png" },
            { tag: "full", value: 10, volume: 1, text: "10",
              icon: "qrc:/resource/chatroom/intimate/icon_sound.png" }
        ]
    }

    function test_volume(data) {
        var page = createPage()
        var noise = child(page.panel, "setWhiteNoise")
        var slider = child(noise, "volumeSlider")
        if (data.value !== slider.value)
            slider.value = data.value
        compare(child(noise, "preview").volume, data.volume)
        compare(child(noise, "volumeText").text, data.text)
        compare(child(noise, "volumeIcon").source, data.icon)
    }

    function test_confirmNoise() {
        var page = createPage()
        var noise = child(page.panel, "setWhiteNoise")
        noise.show()
        mouseClick(child(noise, "confirmButton"))
        compare(fakeCallLog.countOf("ChatRoomIntimatModel", "onConfirmNoise"), 1)
        compare(noise.visible, false)
    }

    function test_resultCardShowsTheDuration() {
        var page = createPage()
        compare(child(page.result, "duration").text, ChatRoomIntimatModel.resTimeString)
    }

    function test_modeTileSetsTheSelection() {
        var window = createTemporaryObject(modeWindow, testCase.parent)
        var first = child(window, "tile1")
        var second = child(window, "tile2")
        waitForRendering(window)
        mouseClick(second, 26, 26)
        compare(window.selectedIndex, 2)
        compare(second.currentSelected, true)
        compare(child(second, "selectedOverlay").visible, true)
        compare(first.currentSelected, false)
        mouseClick(first, 26, 26)
        compare(window.selectedIndex, 1)
        compare(second.currentSelected, false)
    }
}
