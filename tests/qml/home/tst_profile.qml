import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The home page: the profile's head and buttons on the own page and another
// user's, the pages its stack pushes and pops, the tabs and the gift honours.
TestCase {
    id: testCase

    name: "Profile"
    when: windowShown

    Component {
        id: homePage

        Item {
            property alias stack: stack

            width: 1280
            height: 800

            HomePageView {
                id: stack
            }
        }
    }

    Component {
        id: honorsView

        GiftHonorView {
            width: 900
            height: 600
        }
    }

    Component {
        id: honorList

        ListModel {
            ListElement { icon: "qrc:/host/sample/category_sing.png"; name: "星光歌者"; desc: "收集 12/20"; isAlbum: true; scheme: "quorvel://album/song" }
            ListElement { icon: "qrc:/host/sample/room_party.png"; name: "派对之王"; desc: ""; isAlbum: false; scheme: "quorvel://never" }
        }
    }

    function init() {
        fakeCallLog.clear()
        homePageModel.showOwnPage()
        nobleLogicHandler.isNoble = true
        cpListModel.showEnrty = true
        cpListModel.displayCp = true
        followfansViewModel.isFansPage = false
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createPage(width) {
        var page = createTemporaryObject(homePage, testCase.parent, { width: width || 1280 })
        verify(page !== null)
        tryCompare(page.stack, "busy", false)
        var profile = page.stack.currentItem
        waitForRendering(profile)
        return page
    }

    function profileOf(page) {
        return page.stack.get(0)
    }

    function showing(item) {
        return item.visible && item.width > 0
    }

    function test_buttons_data() {
        return [
            { tag: "own page, noble", mine: true, noble: true, followed: false,
              shown: { nobleButton: "我的贵族", decorationButton: "个性装扮", editButton: "修改资料", personalRoomButton: "我的小窝" } },
            { tag: "own page, no noble rank", mine: true, noble: false, followed: false,
              shown: { nobleButton: "开通贵族", decorationButton: "个性装扮", editButton: "修改资料", personalRoomButton: "我的小窝" } },
            { tag: "another's page", mine: false, noble: true, followed: false,
              shown: { followButton: "关注", chatButton: "聊天", personalRoomButton: "小窝" } },
            { tag: "another's page, followed", mine: false, noble: true, followed: true,
              shown: { followButton: "已关注", chatButton: "聊天", personalRoomButton: "小窝" } },
        ]
    }

    function test_buttons(data) {
        if (!data.mine)
            homePageModel.showOthersPage()
        homePageModel.isFollowed = data.followed
        nobleLogicHandler.isNoble = data.noble
        var profile = profileOf(createPage())
        var names = ["nobleButton", "followButton", "chatButton", "decorationButton", "editButton", "personalRoomButton"]
        for (var i = 0; i < names.length; ++i) {
            var button = child(profile, names[i])
            var expected = data.shown[names[i]]
            compare(button.visible, expected !== undefined, names[i])
            if (expected !== undefined)
                compare(child(button, "label").text, expected, names[i])
        }
        // A followed user's button shows no follow picture.
        if (!data.mine)
            compare(child(child(profile, "followButton"), "picture").visible, !data.followed)
    }

    function test_noPersonalRoomButton() {
        homePageModel.personalRoom = false
        var profile = profileOf(createPage())
        compare(child(profile, "personalRoomButton").visible, false)
    }

    function test_buttonCalls_data() {
        return [
            { tag: "noble", mine: true, button: "nobleButton", object: "nobleLogicHandler", method: "openMyNobleH5" },
            { tag: "decoration", mine: true, button: "decorationButton", object: "homePageModel", method: "onDecorationClick" },
            { tag: "own personal room", mine: true, button: "personalRoomButton", object: "homePageModel", method: "enterPersonalRoom" },
            { tag: "follow", mine: false, button: "followButton", object: "homePageModel", method: "followButtonClick" },
            { tag: "chat", mine: false, button: "chatButton", object: "homePageModel", method: "chat" },
            { tag: "another's personal room", mine: false, button: "personalRoomButton", object: "homePageModel", method: "enterPersonalRoom" },
        ]
    }

    function test_buttonCalls(data) {
        if (!data.mine)
            homePageModel.showOthersPage()
        var page = createPage()
        fakeCallLog.clear()
        mouseClick(child(profileOf(page), data.button))
        compare(fakeCallLog.countOf(data.object, data.method), 1)
        compare(page.stack.depth, 1, "no page is pushed")
    }

    function test_narrowPage_data() {
        return [
            { tag: "959 wide", width: 959, dropped: true },
            { tag: "960 wide", width: 960, dropped: false },
        ]
    }

    function test_narrowPage(data) {
        var own = profileOf(createPage(data.width))
        compare(own.tooSmall, data.dropped)
        var dropping = ["nobleButton", "decorationButton", "editButton", "personalRoomButton"]
        for (var i = 0; i < dropping.length; ++i) {
            var button = child(own, dropping[i])
            compare(child(button, "label").visible, !data.dropped, dropping[i])
            compare(child(button, "picture").visible, true, dropping[i])
            if (data.dropped)
                compare(button.width, 32, dropping[i])
        }

        homePageModel.showOthersPage()
        var other = profileOf(createPage(data.width))
        var keeping = ["followButton", "chatButton"]
        for (var j = 0; j < keeping.length; ++j)
            compare(child(child(other, keeping[j]), "label").visible, true, keeping[j])
    }

    function test_toolTips_data() {
        return [
            { tag: "narrow", width: 959 },
            { tag: "wide", width: 1280 },
        ]
    }

    function test_toolTips(data) {
        var profile = profileOf(createPage(data.width))
        var button = child(profile, "editButton")
        var tip = child(button, "toolTip")
        compare(tip.visible, false)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(tip, "visible", true)
        compare(tip.text, "修改资料")
        mouseMove(profile, 5, profile.height - 5)
        tryCompare(tip, "visible", false)

        // The buttons that always keep their text have no tip.
        homePageModel.showOthersPage()
        var chat = child(profile, "chatButton")
        mouseMove(chat, chat.width / 2, chat.height / 2)
        tryCompare(chat, "hovered", true)
        compare(child(chat, "toolTip").visible, false)
    }

    function test_niceCode_data() {
        return [
            { tag: "ordinary", code: 0, color: "#a2a3a5", picture: false },
            { tag: "special with picture", code: 1, color: "#ff7340", picture: true },
            { tag: "special without picture", code: 2, color: "#ff7340", picture: false },
        ]
    }

    function test_niceCode(data) {
        homePageModel.niceCode = data.code
        homePageModel.showNumber = "123456"
        var profile = profileOf(createPage())
        var number = child(profile, "showNumber")
        compare(number.text, "ID: 123456")
        compare(String(number.color), data.color)
        compare(child(profile, "niceCodePicture").visible, data.picture)
    }

    function test_headClicks_data() {
        return [
            { tag: "avatar", item: "avatar", method: "avartarClick" },
            { tag: "copy", item: "copyButton", method: "copyShowNumber" },
            { tag: "VIP", item: "vipMark", method: "OnVipClicked" },
            { tag: "certification", item: "certification1", method: "onCertification" },
            { tag: "room", item: "roomName", method: "enterCurrentRoom" },
        ]
    }

    function test_headClicks(data) {
        var profile = profileOf(createPage())
        var item = child(profile, data.item)
        tryVerify(function () { return item.width > 0 && item.height > 0 }, 5000, data.item + " has a size")
        fakeCallLog.clear()
        mouseClick(item)
        compare(fakeCallLog.countOf("homePageModel", data.method), 1)
        compare(fakeCallLog.count, 1, "nothing else is called")
    }

    function test_vipAndCertifications() {
        var profile = profileOf(createPage())
        var vip = child(profile, "vipMark")
        compare(vip.source, "qrc:/resource/main/icon_pcvips_nor.png")
        homePageModel.isVip = false
        compare(vip.source, "qrc:/resource/main/icon_pcvips_dis.png")

        homePageModel.cerificationList = ["qrc:/host/sample/novice_badge.png"]
        var certification = child(profile, "certification0")
        tryVerify(function () { return certification.width > 0 })
        compare(certification.height, 16)
        compare(findChild(profile, "certification1"), null)
    }

    function test_headWaitsForData() {
        homePageModel.isDataReady = false
        var profile = profileOf(createPage())
        compare(child(profile, "head").visible, false)
        homePageModel.isDataReady = true
        compare(child(profile, "head").visible, true)
    }

    function test_inRoomPill() {
        var profile = profileOf(createPage())
        var pill = child(profile, "inRoomPill")
        compare(pill.visible, true)
        compare(child(pill, "roomName").text, "深夜电台")
        homePageModel.isInRoom = false
        compare(pill.visible, false)
    }

    function test_counts_data() {
        return [
            { tag: "own page", mine: true },
            { tag: "another's page", mine: false },
        ]
    }

    function test_counts(data) {
        if (!data.mine)
            homePageModel.showOthersPage()
        var page = createPage()
        var profile = profileOf(page)
        var follows = child(profile, "followCount")
        var fans = child(profile, "fansCount")
        compare(follows.visible, data.mine)
        compare(fans.visible, true)
        compare(fans.textStr, String(homePageModel.fansCount))
        compare(fans.enabled, data.mine)

        fakeCallLog.clear()
        mouseClick(fans)
        compare(page.stack.depth, data.mine ? 2 : 1)
        compare(fakeCallLog.countOf("homePageModel", "enableGoback"), data.mine ? 1 : 0)
    }

    function test_pushes_data() {
        return [
            { tag: "follows", item: "followCount", fans: false, page: "followAndFansView" },
            { tag: "fans", item: "fansCount", fans: true, page: "followAndFansView" },
            { tag: "profile editor", item: "editButton", fans: false, page: "userInfoModifyView" },
        ]
    }

    function test_pushes(data) {
        var page = createPage()
        var profile = profileOf(page)
        followfansViewModel.isFansPage = !data.fans
        fakeCallLog.clear()
        mouseClick(child(profile, data.item))
        compare(page.stack.depth, 2)
        if (data.page === "followAndFansView")
            compare(followfansViewModel.isFansPage, data.fans)
        var pushed = page.stack.currentItem
        var probe = page.stack[data.page].createObject(null)
        compare(pushed.toString().split("(")[0], probe.toString().split("(")[0])
        probe.destroy()
        compare(fakeCallLog.lastArgs("homePageModel", "enableGoback"), [true])
        compare(fakeCallLog.countOf("homePageModel", "enableGoback"), 1)
    }

    function test_goBackAndClear() {
        var page = createPage()
        var stack = page.stack
        var profile = profileOf(page)
        stack.push(stack.followAndFansView, {}, StackView.Immediate)
        stack.push(stack.userInfoModifyView, {}, StackView.Immediate)
        fakeCallLog.clear()

        homePageModel.signalGoBack()
        compare(stack.depth, 2)
        compare(fakeCallLog.countOf("homePageModel", "enableGoback"), 0, "not back at the root yet")

        stack.push(stack.userInfoModifyView, {}, StackView.Immediate)
        homePageModel.signalClear()
        compare(stack.depth, 1)
        tryCompare(stack, "busy", false)
        compare(stack.currentItem, profile)
        compare(fakeCallLog.callsOf("homePageModel", "enableGoback").length, 1)
        compare(fakeCallLog.lastArgs("homePageModel", "enableGoback"), [false])

        // Nothing to pop at the root.
        homePageModel.signalGoBack()
        compare(stack.depth, 1)
        compare(stack.currentItem, profile)
    }

    function test_tabs_data() {
        return [
            { tag: "with relations", entry: true, index: 0 },
            { tag: "without relations", entry: false, index: 1 },
        ]
    }

    function test_tabs(data) {
        cpListModel.showEnrty = data.entry
        var profile = profileOf(createPage())
        var relationTab = child(profile, "relationTab")
        compare(showing(relationTab), data.entry)
        compare(relationTab.width, data.entry ? 70 : 0)
        compare(child(profile, "tabs").currentIndex, data.index)
        compare(child(profile, "relationPage").visible, data.entry)
        compare(child(profile, "giftPage").visible, !data.entry)
        compare(child(profile, "giftPage").giftHonorModel, giftModel)
    }

    function test_tabsFollowTheEntry() {
        var profile = profileOf(createPage())
        var giftTab = child(profile, "giftTab")
        mouseClick(giftTab)
        compare(child(profile, "tabs").currentIndex, 1)
        compare(child(profile, "giftPage").visible, true)
        compare(child(profile, "relationPage").visible, false)
        mouseClick(child(profile, "relationTab"))
        compare(child(profile, "relationPage").visible, true)

        cpListModel.showEnrty = false
        compare(child(profile, "tabs").currentIndex, 1)
        compare(child(profile, "giftPage").visible, true)
        compare(child(profile, "relationTab").width, 0)
    }

    function test_honorsEmpty() {
        var list = createTemporaryObject(honorList, testCase)
        var view = createTemporaryObject(honorsView, testCase.parent, { giftHonorModel: list })
        var hint = child(view, "emptyHint")
        compare(hint.visible, false)
        list.clear()
        compare(hint.visible, true)
        compare(hint.y, 128)
        list.append({ icon: "", name: "新", desc: "", isAlbum: false, scheme: "" })
        compare(hint.visible, false)
    }

    function test_honorHeights() {
        var list = createTemporaryObject(honorList, testCase)
        var view = createTemporaryObject(honorsView, testCase.parent, { giftHonorModel: list })
        var grid = child(view, "honorGrid")
        tryVerify(function () { return findChild(grid, "honor1") !== null })
        var withDesc = child(grid, "honor0")
        var without = child(grid, "honor1")
        verify(withDesc.width > 0 && withDesc.width <= 170)
        var name = child(withDesc, "honorName")
        var desc = child(withDesc, "honorDesc")
        compare(desc.visible, true)
        compare(withDesc.height, withDesc.width + 9 + name.height + 2 + desc.height)
        compare(child(without, "honorDesc").visible, false)
        compare(without.height, without.width + 9 + child(without, "honorName").height)
    }

    function test_honorClicks_data() {
        return [
            { tag: "album", row: 0, calls: [["quorvel://album/song"]] },
            { tag: "not an album", row: 1, calls: [] },
        ]
    }

    function test_honorClicks(data) {
        var list = createTemporaryObject(honorList, testCase)
        var view = createTemporaryObject(honorsView, testCase.parent, { giftHonorModel: list })
        var grid = child(view, "honorGrid")
        tryVerify(function () { return findChild(grid, "honor" + data.row) !== null })
        var honor = child(grid, "honor" + data.row)
        mouseClick(child(honor, "honorIcon"))
        // Below the card, on the name: never a click.
        mouseClick(child(honor, "honorName"))
        compare(fakeCallLog.callsOf("giftModel", "albumClicked").map(function (c) { return c.args }), data.calls)
    }
}
