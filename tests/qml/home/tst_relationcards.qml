import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The profile page's relation cards (own page and another's), their clicks,
// and the relation settings window.
TestCase {
    id: testCase

    name: "RelationCards"
    when: windowShown

    // The sample cards: a bound CP, a bound intimate friend, an empty
    // intimate-friend card and an empty CP card.
    readonly property int boundCp: 0
    readonly property int boundFriend: 1
    readonly property int emptyFriend: 2
    readonly property int emptyCp: 3

    Component {
        id: cardsView

        CPListView {
            width: 900
            height: 600
        }
    }

    Component {
        id: settingsWindow

        CPSettingView {}
    }

    function init() {
        fakeCallLog.clear()
        cpListModel.displayCp = true
        cpListModel.myself = true
        cpSettingView.homepageShowCP = true
        cpSettingView.chatroomShowCP = true
    }

    // Windows are searched through their content too.
    function child(item, name) {
        var found = findChild(item, name)
        if (found === null && item.contentItem)
            found = findChild(item.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function createCards() {
        var view = createTemporaryObject(cardsView, testCase.parent)
        verify(view !== null)
        var grid = child(view, "cardGrid")
        tryVerify(function () { return findChild(grid, "card" + emptyCp) !== null })
        waitForRendering(view)
        return view
    }

    function card(view, row) {
        return child(child(view, "cardGrid"), "card" + row)
    }

    function webPages() {
        return fakeCallLog.callsOf("cpListModel", "openWebPage").map(function (c) { return c.args })
    }

    function test_hiddenWithoutDisplay() {
        cpListModel.displayCp = false
        var view = createTemporaryObject(cardsView, testCase.parent)
        compare(view.visible, false)
        cpListModel.displayCp = true
        compare(view.visible, true)
    }

    function test_creationRefreshesTheRectangle() {
        createCards()
        verify(fakeCallLog.countOf("cpListModel", "getBkPostion") >= 1)
    }

    function test_ownAndOthersPage_data() {
        return [
            { tag: "own page", myself: true, gridY: 72, cpEntry: true, friendEntry: true },
            { tag: "another's page", myself: false, gridY: 28, cpEntry: true, friendEntry: false }
        ]
    }

    function test_ownAndOthersPage(data) {
        cpListModel.myself = data.myself
        var view = createCards()
        compare(child(view, "ownBar").visible, data.myself)
        compare(child(view, "cardGrid").y, data.gridY)
        compare(child(card(view, boundCp), "entryButton").visible, data.cpEntry)
        compare(child(card(view, boundFriend), "entryButton").visible, data.friendEntry)
        compare(child(card(view, emptyCp), "boundCard").visible, false)
        compare(child(card(view, emptyCp), "emptyCard").visible, true)
    }

    function test_hiddenCardsHint() {
        var view = createCards()
        var hint = child(view, "hiddenHint")
        compare(hint.visible, false)
        cpSettingView.homepageShowCP = false
        compare(hint.visible, true)
    }

    function test_cardClick_data() {
        var house = cpListModel.get(0).house
        var info = cpListModel.get(0).info
        var friendInfo = cpListModel.get(1).info
        return [
            { tag: "empty CP", row: 3, myself: true, window: "cpIntroduce", pages: [] },
            { tag: "empty intimate friend", row: 2, myself: true, window: "intimateInvite", pages: [] },
            { tag: "own bound CP", row: 0, myself: true, window: "houseChooser", pages: [] },
            { tag: "another's bound CP", row: 0, myself: false, window: "", pages: [[house, 375, 647]] },
            { tag: "bound intimate friend", row: 1, myself: true, window: "", pages: [[friendInfo, 375, 647]] },
            { tag: "another's intimate friend", row: 1, myself: false, window: "", pages: [[friendInfo, 375, 647]] }
        ]
    }

    function test_cardClick(data) {
        cpListModel.myself = data.myself
        var view = createCards()
        fakeCallLog.clear()
        mouseClick(child(card(view, data.row), "cardArea"), 10, 150)
        compare(fakeCallLog.countOf("cpListModel", "getBkPostion"), 1)
        compare(webPages(), data.pages)
        if (data.window !== "") {
            var window = child(view, data.window)
            compare(window.visible, true)
            window.hide()
        }
        if (data.window === "houseChooser") {
            var chooser = child(view, "houseChooser")
            compare(chooser.house, cpListModel.get(0).house)
            compare(chooser.info, cpListModel.get(0).info)
        }
    }

    function test_houseChooserOpensPages() {
        var view = createCards()
        mouseClick(child(card(view, boundCp), "cardArea"), 10, 150)
        var chooser = child(view, "houseChooser")
        tryCompare(chooser, "visible", true)
        waitForRendering(chooser.contentItem)
        mouseClick(child(chooser, "houseChoice"))
        mousePress(child(chooser, "levelChoice"))
        mouseRelease(child(chooser, "levelChoice"))
        compare(webPages(), [[cpListModel.get(0).house, 375, 647], [cpListModel.get(0).info, 375, 647]])
        compare(chooser.visible, true)
        chooser.hide()
    }

    function test_entryButton_data() {
        var house = cpListModel.get(0).house
        var friendInfo = cpListModel.get(1).info
        return [
            { tag: "another's CP", row: 0, myself: false, pages: [[house, 375, 647]], menu: false },
            { tag: "own intimate friend", row: 1, myself: true, pages: [[friendInfo, 375, 647, true]], menu: false },
            { tag: "own CP", row: 0, myself: true, pages: [], menu: true }
        ]
    }

    function test_entryButton(data) {
        cpListModel.myself = data.myself
        var view = createCards()
        fakeCallLog.clear()
        mouseClick(child(card(view, data.row), "entryButton"))
        compare(webPages(), data.pages)
        // The menu is made on its first use: the other buttons make none.
        if (!data.menu) {
            compare(findChild(view, "cardMenu"), null)
        } else {
            var menu = child(view, "cardMenu")
            verify(menu.visible)
            compare(menu.house, cpListModel.get(0).house)
            compare(menu.info, cpListModel.get(0).info)
            var button = child(card(view, data.row), "entryButton")
            var bottom = button.mapToGlobal(button.width / 2, button.height)
            compare(menu.x, Math.round(bottom.x - menu.width / 2))
            compare(menu.y, Math.round(bottom.y + 3))
            menu.close()
        }
    }

    function test_cardMenuEntries_data() {
        return [
            { tag: "house", entry: "menuEntry0", url: cpListModel.get(0).house },
            { tag: "level", entry: "menuEntry1", url: cpListModel.get(0).info }
        ]
    }

    function test_cardMenuEntries(data) {
        var view = createCards()
        mouseClick(child(card(view, boundCp), "entryButton"))
        var menu = child(view, "cardMenu")
        tryCompare(menu, "visible", true)
        waitForRendering(menu.contentItem)
        fakeCallLog.clear()
        mouseClick(child(menu, data.entry))
        compare(webPages(), [[data.url, 375, 647]])
        compare(menu.visible, false)
    }

    // The avatar opens the partner's page and nothing of the card.
    function test_avatarOpensHomepage() {
        var view = createCards()
        fakeCallLog.clear()
        mouseClick(child(card(view, boundFriend), "avatarArea"))
        compare(fakeCallLog.lastArgs("cpListModel", "openHomepage"), [cpListModel.get(1).uid])
        compare(webPages(), [])
        compare(fakeCallLog.countOf("cpListModel", "getBkPostion"), 0)
    }

    function test_barLinks() {
        var view = createCards()
        fakeCallLog.clear()
        mouseClick(child(view, "storeLink"))
        compare(fakeCallLog.countOf("cpListModel", "showStore"), 1)
        mouseClick(child(view, "settingLink"))
        compare(fakeCallLog.calls().slice(1).map(function (c) { return c.object + "." + c.method }),
                ["cpListModel.getBkPostion", "cpSettingView.requsetCPSettings"])
        var settings = child(view, "cpSetting")
        compare(settings.visible, true)
        settings.hide()
    }

    function test_settingSwitches_data() {
        var on = "qrc:/resource/checkbox/switch_on.png"
        var off = "qrc:/resource/checkbox/switch_off.png"
        return [
            { tag: "cards shown", member: "homepageShowCP", value: true, name: "cardSwitch", source: on, call: "reverseCPCardSwitch" },
            { tag: "cards hidden", member: "homepageShowCP", value: false, name: "cardSwitch", source: off, call: "reverseCPCardSwitch" },
            { tag: "relation shown in rooms", member: "chatroomShowCP", value: true, name: "chatroomSwitch", source: off, call: "reverseChatroomSwitch" },
            { tag: "relation hidden in rooms", member: "chatroomShowCP", value: false, name: "chatroomSwitch", source: on, call: "reverseChatroomSwitch" }
        ]
    }

    function test_settingSwitches(data) {
        cpSettingView[data.member] = data.value
        var window = createTemporaryObject(settingsWindow, testCase)
        window.show()
        waitForRendering(window.contentItem)
        var control = child(window, data.name)
        compare(String(control.source), data.source)
        mouseClick(control)
        compare(fakeCallLog.countOf("cpSettingView", data.call), 1)
        // Only the model changes the value.
        compare(cpSettingView[data.member], data.value)
        window.hide()
    }

    function test_settingRuleAndUnbind() {
        var window = createTemporaryObject(settingsWindow, testCase)
        window.show()
        waitForRendering(window.contentItem)
        mouseClick(child(window, "ruleLink"))
        compare(fakeCallLog.lastArgs("cpSettingView", "showRule"), [1])

        var list = child(window, "partnerList")
        tryVerify(function () { return list.itemAtIndex(1) !== null })
        mouseClick(child(list.itemAtIndex(1), "unbindButton"))
        compare(fakeCallLog.lastArgs("cpSettingView", "unbindCPOrFriend"),
                [cpSettingView.get(1).uid, cpSettingView.get(1).type,
                 window.x + window.width / 2, window.y + window.height / 2])
        window.hide()
    }
}
