import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The relation purchase: the CP introduction and the intimate-friend
// invitation, the friend chooser with its search, and the tag pair window.
TestCase {
    id: testCase

    name: "RelationPurchase"
    when: windowShown

    Component {
        id: introduction

        CPIntroduceView {}
    }

    Component {
        id: invitation

        InviteIntimate {}
    }

    Component {
        id: friendChooser

        ChooseCPFriend {
            chooseFriendModel: chooseIntimateModel
        }
    }

    function init() {
        fakeCallLog.clear()
        chooseCpModel.isChooseCp = false
        chooseIntimateModel.isChooseCp = true
        chooseIntimateModel.searchFlage = false
        cpIntimateListModel.selectTagId = -1
    }

    // Windows are searched through their content too.
    function child(item, name) {
        var found = findChild(item, name)
        if (found === null && item.contentItem)
            found = findChild(item.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function shown(window) {
        window.showAndActive()
        tryCompare(window, "visible", true)
        waitForRendering(window.contentItem)
        return window
    }

    function centred(window) {
        compare(window.x, Math.round(cpListModel.posX + (cpListModel.width - window.width) / 2))
        compare(window.y, Math.round(cpListModel.posY + (cpListModel.height - window.height) / 2))
    }

    function test_purchaseOpensTheChooser_data() {
        return [
            { tag: "vow CP", window: introduction, model: "chooseCpModel", chooser: "cpFriendChooser", cp: true },
            { tag: "intimate friend", window: invitation, model: "chooseIntimateModel", chooser: "intimateFriendChooser", cp: false }
        ]
    }

    function test_purchaseOpensTheChooser(data) {
        var window = shown(createTemporaryObject(data.window, testCase))
        var chooser = child(window, data.chooser)
        compare(chooser.chooseFriendModel, data.model === "chooseCpModel" ? chooseCpModel : chooseIntimateModel)
        mouseClick(child(window, "purchaseButton"))
        compare(fakeCallLog.calls().filter(function (c) { return c.object !== "QmlInputFocusHelper" })
                .map(function (c) { return c.object + "." + c.method }),
                ["cpListModel.getBkPostion", data.model + ".clear", data.model + ".getUsers"])
        compare((data.cp ? chooseCpModel : chooseIntimateModel).isChooseCp, data.cp)
        compare(chooser.visible, true)
        centred(chooser)
        compare(window.visible, false)
        chooser.hide()
    }

    function test_ruleLinks() {
        var intro = shown(createTemporaryObject(introduction, testCase))
        mouseClick(child(intro, "ruleTips"))
        compare(fakeCallLog.lastArgs("cpIntroduceView", "showRule"), [1])
        intro.hide()
        var invite = shown(createTemporaryObject(invitation, testCase))
        mouseClick(child(invite, "ruleLink"))
        compare(fakeCallLog.lastArgs("inviteIntimate", "showRule"), [0])
        invite.hide()
    }

    function test_introductionTabs_data() {
        return [
            { tag: "right half", x: 300, source: "pic_tab_condition.png" },
            { tag: "left half", x: 60, source: "pic_tab_welfare.png" }
        ]
    }

    function test_introductionTabs(data) {
        var intro = shown(createTemporaryObject(introduction, testCase))
        var tabs = child(intro, "tabs")
        var area = child(intro, "tabSwitch")
        var inWindow = area.mapToItem(intro.contentItem, 0, 0)
        child(intro, "introduction").contentY = inWindow.y - 100
        waitForRendering(intro.contentItem)
        mouseClick(area, data.x - area.mapToItem(intro.contentItem, 0, 0).x, 30)
        verify(String(tabs.source).endsWith(data.source), tabs.source)
        intro.hide()
    }

    function test_chooserSignalsCloseTheIntroduction() {
        var intro = shown(createTemporaryObject(introduction, testCase))
        chooseCpModel.closing()
        compare(intro.visible, false)
        shown(intro)
        var chooser = shown(child(intro, "cpFriendChooser"))
        chooseCpModel.sigCloseView()
        compare(intro.visible, false)
        compare(chooser.visible, false)
    }

    function test_searchCutsAndSearches() {
        var chooser = shown(createTemporaryObject(friendChooser, testCase))
        var input = child(child(chooser, "searchBar"), "input")
        input.forceActiveFocus()
        input.text = "123456789012345678901234567890"
        compare(input.text, "12345678901234567890123456789")

        input.text = "10086"
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        compare(fakeCallLog.countOf("chooseIntimateModel", "searchUsers"), 0)
        keyClick(Qt.Key_Return)
        compare(fakeCallLog.callsOf("chooseIntimateModel").map(function (c) { return c.method }), ["clear", "searchUsers"])
        compare(fakeCallLog.lastArgs("chooseIntimateModel", "searchUsers"), ["10086"])
        chooser.hide()
    }

    function test_clearingKeepsTheList() {
        var chooser = shown(createTemporaryObject(friendChooser, testCase))
        var bar = child(chooser, "searchBar")
        var input = child(bar, "input")
        input.text = "10086"
        var list = child(chooser, "friendList")
        var rows = list.count
        mouseClick(child(bar, "clearButton"))
        compare(input.text, "")
        compare(input.activeFocus, false)
        compare(fakeCallLog.callsOf("chooseIntimateModel"), [])
        compare(list.count, rows)
        chooser.hide()
    }

    function test_inviteAFriend() {
        var chooser = shown(createTemporaryObject(friendChooser, testCase))
        var list = child(chooser, "friendList")
        tryVerify(function () { return list.itemAtIndex(1) !== null })
        mouseClick(child(list.itemAtIndex(1), "inviteButton"))
        var row = chooseIntimateModel.friendListModel.get(1)
        compare(fakeCallLog.callsOf("chooseIntimateModel").map(function (c) { return c.method }), ["getPosition", "queryExistFriend"])
        compare(fakeCallLog.lastArgs("chooseIntimateModel", "getPosition"),
                [chooser.x, chooser.y, chooser.width, chooser.height])
        compare(fakeCallLog.lastArgs("chooseIntimateModel", "queryExistFriend"), [1, row.uid, row.name, row.avartar])
        chooser.hide()
    }

    function test_userNumberColour_data() {
        return [
            { tag: "friends", search: false, colour: "#747578" },
            { tag: "search results", search: true, colour: "#16aef0" }
        ]
    }

    function test_userNumberColour(data) {
        chooseIntimateModel.searchFlage = data.search
        var chooser = shown(createTemporaryObject(friendChooser, testCase))
        var list = child(chooser, "friendList")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        compare(String(child(list.itemAtIndex(0), "userNumber").color), data.colour)
        compare(child(chooser, "noResult").visible, false)
        chooser.hide()
    }

    function openTagPair() {
        var chooser = shown(createTemporaryObject(friendChooser, testCase))
        fakeCallLog.clear()
        chooseIntimateModel.sigIntimacyTagView(1, "星河", "qrc:/host/sample/user_star.png", "20002")
        var pair = child(chooser, "tagPair")
        compare(chooser.visible, false)
        compare(pair.visible, true)
        waitForRendering(pair.contentItem)
        return pair
    }

    function test_tagPairOpens() {
        var pair = openTagPair()
        compare(pair.intimateUid, "20002")
        compare(pair.intimateNickName, "星河")
        compare(pair.intimateAvatar, "qrc:/host/sample/user_star.png")
        compare(fakeCallLog.calls().map(function (c) { return c.object + "." + c.method }),
                ["cpListModel.getBkPostion", "chooseIntimateModel.intimateModel.getTagList"])
        centred(pair)
        pair.hide()
    }

    function test_tagChoice_data() {
        return [
            { tag: "same type", row: 0, text: "闺蜜", left: "闺蜜", right: "闺蜜", swap: false, indices: [0, 0] },
            { tag: "two names", row: 2, text: "师父-徒弟", left: "师父", right: "徒弟", swap: true, indices: [0, 1] }
        ]
    }

    function test_tagChoice(data) {
        var pair = openTagPair()
        var tag = child(pair, "tag" + data.row)
        compare(child(tag, "tagText").text, data.text)
        compare(child(pair, "leftPill").visible, false)
        mouseClick(tag)
        var tagId = cpIntimateListModel.get(data.row).tagId
        compare(cpIntimateListModel.selectTagId, tagId)
        compare(fakeCallLog.lastArgs("chooseIntimateModel.intimateModel", "selectCurTagId"), [tagId])
        compare(child(pair, "leftPill").visible, true)
        compare(child(child(pair, "leftPill"), "pillText").text, data.left)
        compare(child(child(pair, "rightPill"), "pillText").text, data.right)
        compare(child(pair, "swapButton").visible, data.swap)
        compare([pair.tagLIndex, pair.tagRIndex], data.indices)
        pair.hide()
    }

    function test_swapTwiceRestores() {
        var pair = openTagPair()
        mouseClick(child(pair, "tag2"))
        var swap = child(pair, "swapButton")
        mouseClick(swap)
        compare([pair.intimateLName, pair.intimateRName], ["徒弟", "师父"])
        compare([pair.tagLIndex, pair.tagRIndex], [1, 0])
        mouseClick(swap)
        compare([pair.intimateLName, pair.intimateRName], ["师父", "徒弟"])
        compare([pair.tagLIndex, pair.tagRIndex], [0, 1])
        pair.hide()
    }

    // A choice made by the model shows that tag's names in its own order.
    function test_modelChoiceShowsItsNames() {
        var pair = openTagPair()
        mouseClick(child(pair, "tag2"))
        mouseClick(child(pair, "swapButton"))
        cpIntimateListModel.selectTagId = cpIntimateListModel.get(3).tagId
        compare([pair.intimateLName, pair.intimateRName], ["哥哥", "妹妹"])
        compare([pair.tagLIndex, pair.tagRIndex], [0, 1])
        pair.hide()
    }

    function test_purchaseButton_data() {
        return [
            { tag: "none chosen", id: -1, pills: false, enabled: false },
            { tag: "id 0", id: 0, pills: true, enabled: false },
            { tag: "a tag", id: 3, pills: true, enabled: true }
        ]
    }

    function test_purchaseButton(data) {
        var pair = openTagPair()
        cpIntimateListModel.selectTagId = data.id
        compare(child(pair, "leftPill").visible, data.pills)
        compare(child(pair, "buyArea").enabled, data.enabled)
        fakeCallLog.clear()
        mouseClick(child(pair, "buyButton"))
        if (data.enabled) {
            compare(fakeCallLog.calls().map(function (c) { return c.method }), ["getPosition", "bindIntimate"])
            compare(fakeCallLog.lastArgs("chooseIntimateModel.intimateModel", "getPosition"),
                    [pair.x, pair.y, pair.width, pair.height])
            compare(fakeCallLog.lastArgs("chooseIntimateModel.intimateModel", "bindIntimate"),
                    ["20002", 3, 0, 1])
        } else {
            compare(fakeCallLog.count, 0)
        }
        pair.hide()
    }

    function expectReset(pair) {
        compare(cpIntimateListModel.selectTagId, -1)
        compare(pair.intimateUid, "")
        compare(pair.intimateAvatar, "")
        compare(pair.intimateNickName, "")
        compare(pair.intimateLName, "")
        compare(pair.intimateRName, "")
        compare([pair.tagLIndex, pair.tagRIndex], [0, 0])
    }

    function test_closeButtonResets() {
        var pair = openTagPair()
        mouseClick(child(pair, "tag2"))
        mouseClick(child(pair.contentItem, "closeButton"))
        compare(pair.visible, false)
        expectReset(pair)
    }

    function test_purchaseDoneClosesAndResets() {
        var pair = openTagPair()
        mouseClick(child(pair, "tag2"))
        chooseIntimateModel.intimateModel.sigCloseView()
        compare(pair.visible, false)
        expectReset(pair)
    }
}
