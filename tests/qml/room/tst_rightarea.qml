import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The right column: its room buttons and what they call, the entries and
// windows it shows on its models' flags and signals, and a close button that
// works before the input row has loaded.
TestCase {
    id: testCase

    name: "RightArea"
    when: windowShown

    // Stands for the room page, which the column's in-page dialogs reach by name.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias area: area

            width: 1280
            height: 708

            RoomRightArea {
                id: area

                width: 855
                height: parent.height
            }
        }
    }

    SignalSpy {
        id: minimised

        target: RoomRightQmlModel
        signalName: "showMiniSize"
    }

    function init() {
        fakeCallLog.clear()
        minimised.clear()
        RoomRightQmlModel.recorded = false
        RoomRightQmlModel.collected = false
        RoomRightQmlModel.roomCloseTip = false
        RoomRightQmlModel.showSingEntry = false
        RoomRightQmlModel.showOrderInfo = false
        HvlChatroomQmlModel.isDispatch = false
        vuradirLogicHandler.isSnaproom = false
        vuradirLogicHandler.ffIdentidy = 0
        ChatRoomIntimatModel.inviteLinkSleepVisible = false
        ChatRoomIntimatModel.isSleepLink = false
        RoomToolBarQmlModel.isIntimate = false
    }

    function createArea() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        verify(page !== null)
        return page.area
    }

    function child(area, name) {
        var found = findChild(area, name)
        verify(found !== null, name)
        return found
    }

    function loaderShowing(area, name) {
        return String(child(area, name).source)
    }

    function test_buttonTexts_data() {
        return [
            { tag: "699 wide: icons only", width: 699, recorded: false, collected: false,
              texts: { recordBtn: "", noticeBtn: "", collectBtn: "", roomsetBtn: "", miniBtn: "" } },
            { tag: "700 wide: every text", width: 700, recorded: false, collected: false,
              texts: { recordBtn: "录制", noticeBtn: "公告", collectBtn: "收藏", roomsetBtn: "房间设置", miniBtn: "关闭" } },
            { tag: "699 wide, recorded and collected", width: 699, recorded: true, collected: true,
              texts: { recordBtn: "录制中", noticeBtn: "", collectBtn: "已收藏", roomsetBtn: "", miniBtn: "" } },
            { tag: "700 wide, recorded and collected", width: 700, recorded: true, collected: true,
              texts: { recordBtn: "录制中", noticeBtn: "公告", collectBtn: "已收藏", roomsetBtn: "房间设置", miniBtn: "关闭" } }
        ]
    }

    function test_buttonTexts(data) {
        RoomRightQmlModel.recorded = data.recorded
        RoomRightQmlModel.collected = data.collected
        var area = createArea()
        area.width = data.width
        compare(area.tooSmall, data.width < 700)
        for (var name in data.texts)
            compare(child(area, name).textStr, data.texts[name], name)
    }

    function test_recordedAndCollectedLooks_data() {
        return [
            { tag: "neither", on: false },
            { tag: "both", on: true }
        ]
    }

    function test_recordedAndCollectedLooks(data) {
        RoomRightQmlModel.recorded = data.on
        RoomRightQmlModel.collected = data.on
        var area = createArea()
        compare(child(area, "recordBtn").imgVisible, !data.on)
        compare(child(area, "recordDot").visible, data.on)
        compare(child(area, "collectBtn").imgVisible, !data.on)
        compare(child(area, "collectBtn").innerMargin, data.on ? 14 : 11)
    }

    function test_snapRoomButtons_data() {
        return [
            { tag: "ordinary room", snap: false, identity: 0, invite: false, others: true },
            { tag: "snap room, buyer", snap: true, identity: 0, invite: true, others: false },
            { tag: "snap room, host", snap: true, identity: 1, invite: false, others: false }
        ]
    }

    function test_snapRoomButtons(data) {
        vuradirLogicHandler.isSnaproom = data.snap
        vuradirLogicHandler.ffIdentidy = data.identity
        var area = createArea()
        compare(child(area, "inviteBtn").visible, data.invite)
        compare(child(area, "noticeBtn").visible, data.others)
        compare(child(area, "collectBtn").visible, data.others)
        compare(child(area, "recordBtn").visible, true)
        compare(child(area, "roomsetBtn").visible, true)
        compare(child(area, "miniBtn").visible, true)
    }

    function test_buttonCalls_data() {
        return [
            { tag: "record", button: "recordBtn", method: "onRecordClicked" },
            { tag: "notice", button: "noticeBtn", method: "onAnnouncementClicked" },
            { tag: "collect", button: "collectBtn", method: "onColletedClicked" },
            { tag: "room settings", button: "roomsetBtn", method: "onSettingClicked" }
        ]
    }

    function test_buttonCalls(data) {
        var area = createArea()
        mouseClick(child(area, data.button))
        compare(fakeCallLog.countOf("RoomRightQmlModel", data.method), 1)
    }

    function test_inviteOpensTheInviteList() {
        vuradirLogicHandler.isSnaproom = true
        var area = createArea()
        var list = child(area, "inviteGodList")
        compare(list.visible, false)
        mouseClick(child(area, "inviteBtn"))
        compare(list.visible, true)
        list.visible = false
    }

    function test_noticeButtonFollowsItsPopup() {
        var area = createArea()
        var button = child(area, "noticeBtn")
        var notice = child(area, "noticeArea")
        mouseClick(button)
        tryCompare(notice, "opened", true)
        compare(button.checked, true)
        notice.close()
        tryCompare(notice, "visible", false)
        compare(button.checked, false)
        // Again after the click's own toggle.
        mouseClick(button)
        tryCompare(notice, "opened", true)
        compare(button.checked, true)
    }

    function test_closeButton_data() {
        return [
            { tag: "input row loaded", inputLoaded: true, tip: false,
              calls: ["closeRoomClick"] },
            { tag: "input row loaded, close tip showing", inputLoaded: true, tip: true,
              calls: ["onRoomCloseTipClick", "closeRoomClick"] },
            // The input row loads asynchronously; the room closes without it.
            { tag: "input row not loaded yet", inputLoaded: false, tip: false,
              calls: ["closeRoomClick"] },
            { tag: "input row not loaded yet, close tip showing", inputLoaded: false, tip: true,
              calls: ["onRoomCloseTipClick", "closeRoomClick"] }
        ]
    }

    function test_closeButton(data) {
        RoomRightQmlModel.roomCloseTip = data.tip
        var area = createArea()
        var input = child(area, "input")
        if (data.inputLoaded)
            tryCompare(input, "status", Loader.Ready, 20000)
        else
            input.active = false
        mouseClick(child(area, "miniBtn"))

        var calls = fakeCallLog.callsOf("RoomRightQmlModel")
        compare(calls.map(function(c) { return c.method }), data.calls)
        if (data.inputLoaded)
            compare(input.item.emojiBar.dialogShowing, true)
        // Minimising is the room logic's answer, not the button's.
        compare(minimised.count, 0)
    }

    function test_closeTip() {
        var area = createArea()
        var tip = child(area, "closeTip")
        compare(tip.visible, false)
        RoomRightQmlModel.roomCloseTip = true
        compare(tip.visible, true)
        var button = child(area, "miniBtn")
        compare(tip.y, button.height + 4)
        compare(tip.x + tip.width, button.width / 2 + 32)
        mouseClick(child(area, "closeTipClose"))
        compare(fakeCallLog.countOf("RoomRightQmlModel", "onRoomCloseTipClick"), 1)
        compare(fakeCallLog.countOf("RoomRightQmlModel", "closeRoomClick"), 0)
        // The tip follows the model, which clears the flag.
        compare(tip.visible, true)
        RoomRightQmlModel.roomCloseTip = false
        compare(tip.visible, false)
    }

    function test_entries_data() {
        return [
            { tag: "order information in a dispatch room", flag: HvlChatroomQmlModel, member: "isDispatch",
              loader: "orderInfoEntry", url: "qrc:/qml/ChatRoom/Order/OrderInfoEntry.qml" },
            { tag: "sing order list", flag: RoomRightQmlModel, member: "showSingEntry",
              loader: "singEntry", url: "qrc:/qml/ChatRoom/SingList/SingListEntry.qml" }
        ]
    }

    function test_entries(data) {
        var area = createArea()
        compare(loaderShowing(area, data.loader), "")
        data.flag[data.member] = true
        compare(loaderShowing(area, data.loader), data.url)
        compare(child(area, data.loader).status, Loader.Ready)
        data.flag[data.member] = false
        compare(loaderShowing(area, data.loader), "")
        compare(child(area, data.loader).item, null)
    }

    function test_recordEndOpensTheRecordNote() {
        var area = createArea()
        var note = child(area, "recordArea")
        RoomRightQmlModel.sigRecordEnd()
        tryCompare(note, "opened", true)
        var button = child(area, "recordBtn")
        compare(note.y, button.height + 5)
        compare(note.x, button.width / 2 - note.width / 2)
    }

    function test_sleepLinkWindows() {
        var area = createArea()
        var invite = child(area, "invite")
        ChatRoomIntimatModel.invitedLinkSleep("晚风")
        compare(invite.nickName, "晚风")
        compare(invite.visible, true)

        var result = child(area, "res")
        ChatRoomIntimatModel.linkSleepResultCard()
        compare(result.visible, true)
    }

    function test_sleepLinkButton_data() {
        return [
            { tag: "invitable in intimate mode", invitable: true, linked: false, intimate: true, shown: true },
            { tag: "already linked", invitable: true, linked: true, intimate: true, shown: false },
            { tag: "not in intimate mode", invitable: true, linked: false, intimate: false, shown: false },
            { tag: "not invitable", invitable: false, linked: false, intimate: true, shown: false }
        ]
    }

    function test_sleepLinkButton(data) {
        ChatRoomIntimatModel.inviteLinkSleepVisible = data.invitable
        ChatRoomIntimatModel.isSleepLink = data.linked
        RoomToolBarQmlModel.isIntimate = data.intimate
        var area = createArea()
        var button = child(area, "sleepLinkButton")
        compare(button.visible, data.shown)
        if (!data.shown)
            return
        mouseClick(button)
        compare(child(area, "introduce").visible, true)
    }

    function test_orderInfoButton() {
        var area = createArea()
        var button = child(area, "orderInfoButton")
        compare(button.visible, false)
        RoomRightQmlModel.showOrderInfo = true
        compare(button.visible, true)
        mouseClick(button)
        var talents = child(area, "personalTalentArea")
        compare(talents.visible, true)
        compare(fakeCallLog.countOf("personalRoomOrderListModel", "onQueryPersonalTalenter"), 1)
        talents.hide()
    }

    function test_fastReward() {
        var area = createArea()
        var panel = child(area, "inviteReward")
        var tip = child(area, "rewardTip")
        compare(panel.visible, false)

        fastRewardListModel.showFastReward()
        compare(panel.visible, true)
        tryCompare(tip, "opened", true)

        // A second reward while the panel is open opens the tip again.
        tip.close()
        tryCompare(tip, "visible", false)
        fastRewardListModel.showFastReward()
        tryCompare(tip, "opened", true)

        fastRewardListModel.closeFastReward()
        compare(panel.visible, false)
        tryCompare(tip, "visible", false)
    }

    function test_giftComboMovesOutOfTheBannersWay() {
        var area = createArea()
        var card = child(area, "giftCount")
        var banner = child(area, "aircraft")
        compare(card.y, 120)
        banner.visible = true
        tryCompare(card, "y", 189)
        banner.visible = false
        tryCompare(card, "y", 120)
    }
}
