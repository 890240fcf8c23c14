import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The relation purchase as a user walks it on the own profile page, with the
// host's answers: an empty card opens its introduction, the purchase opens
// the friend chooser over the main window with the friends, a search by
// number shows the users found or none, the invitation goes out (a CP at
// once, an intimate friend after its pair of names, paid in diamonds) and the
// windows close; the settings switch through the relation logic; the web
// pages and the shop lie outside the client.
TestCase {
    id: testCase

    name: "RelationRoad"
    when: windowShown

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

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    function init() {
        // The user's own page: their own cards.
        homePageModel.showOwnPage()
        fakeCallLog.clear()
        toasts.clear()
        cpListModel.myself = true
        cpListModel.displayCp = true
    }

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

    // A click on the card itself, clear of the partner's avatar in its middle.
    function clickCard(view, row) {
        var area = child(child(child(view, "cardGrid"), "card" + row), "cardArea")
        mouseClick(area, 10, area.height - 10)
    }

    function lastToast() {
        verify(toasts.count > 0, "a toast")
        return toasts.signalArguments[toasts.count - 1][0]
    }

    function search(chooser, text) {
        var input = child(child(chooser, "searchBar"), "input")
        input.forceActiveFocus()
        input.text = text
        keyClick(Qt.Key_Return)
        waitForRendering(chooser.contentItem)
    }

    function openChooser(view, card, window, chooserName) {
        clickCard(view, card)
        var intro = child(view, window)
        tryCompare(intro, "visible", true)
        waitForRendering(intro.contentItem)
        mouseClick(child(intro, "purchaseButton"))
        var chooser = child(intro, chooserName)
        tryCompare(chooser, "visible", true)
        compare(intro.visible, false)
        waitForRendering(chooser.contentItem)
        return chooser
    }

    function test_cpInvitation() {
        var view = createCards()
        var chooser = openChooser(view, emptyCp, "cpIntroduce", "cpFriendChooser")
        // Centred on the main window, whose rectangle the relation logic gave.
        compare([cpListModel.posX, cpListModel.posY, cpListModel.width, cpListModel.height],
                [mainWindow.x, mainWindow.y, mainWindow.width, mainWindow.height])
        compare(chooser.x, Math.round(mainWindow.x + (mainWindow.width - chooser.width) / 2))
        compare(chooser.y, Math.round(mainWindow.y + (mainWindow.height - chooser.height) / 2))

        var list = child(chooser, "friendList")
        var noResult = child(chooser, "noResult")
        compare(list.count, 2)
        compare(chooseCpModel.searchFlage, false)

        search(chooser, "3000")
        compare(chooseCpModel.searchFlage, true)
        compare(list.count, 2)
        compare(chooseCpModel.friendListModel.get(0).name, "橘子汽水")
        compare(noResult.visible, false)

        search(chooser, "777")
        compare(list.count, 0)
        tryCompare(noResult, "visible", true)

        search(chooser, "")
        compare(chooseCpModel.searchFlage, false)
        compare(list.count, 2)
        compare(noResult.visible, false)

        search(chooser, "20001")
        compare(list.count, 1)
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        mouseClick(child(list.itemAtIndex(0), "inviteButton"))
        compare(lastToast(), "已向月半发送誓言CP邀请")
        compare(chooser.visible, false)
        compare(child(view, "cpIntroduce").visible, false)
    }

    // "搜索任意用户ID": a number finds the users whose number holds it,
    // whichever list of the user's they stand on, each once.
    function test_searchByNumber_data() {
        return [
            { tag: "a follow", text: "10001", names: ["星星"] },
            { tag: "a fan who is a friend", text: "20001", names: ["月半"] },
            { tag: "a follow with a long name", text: "10003", names: ["晚风里"] },
            { tag: "users found by number only", text: "3000", names: ["橘子汽水", "夜猫子"] },
            { tag: "nobody", text: "777", names: [] }
        ]
    }

    function test_searchByNumber(data) {
        var view = createCards()
        var chooser = openChooser(view, emptyCp, "cpIntroduce", "cpFriendChooser")
        search(chooser, data.text)
        var names = []
        for (var i = 0; i < chooseCpModel.friendListModel.count; ++i)
            names.push(chooseCpModel.friendListModel.get(i).name)
        compare(names, data.names)
        compare(child(chooser, "friendList").count, data.names.length)
        tryCompare(child(chooser, "noResult"), "visible", data.names.length === 0)
        chooser.hide()
    }

    function openTagPair(view) {
        cpIntimateListModel.clear()
        var chooser = openChooser(view, emptyFriend, "intimateInvite", "intimateFriendChooser")
        var list = child(chooser, "friendList")
        compare(list.count, 2)
        tryVerify(function () { return list.itemAtIndex(1) !== null })
        mouseClick(child(list.itemAtIndex(1), "inviteButton"))
        var pair = child(chooser, "tagPair")
        tryCompare(pair, "visible", true)
        compare(chooser.visible, false)
        compare(pair.intimateNickName, "星河")
        compare(pair.intimateUid, "20002")
        // The pairs were loaded for it.
        compare(cpIntimateListModel.count, 5)
        waitForRendering(pair.contentItem)
        return { chooser: chooser, pair: pair }
    }

    function test_intimateInvitation() {
        var view = createCards()
        var windows = openTagPair(view)
        mouseClick(child(windows.pair, "tag2"))
        mouseClick(child(windows.pair, "buyButton"))
        compare(fakeCallLog.lastArgs("chooseIntimateModel.intimateModel", "bindIntimate"), ["20002", 3, 0, 1])
        compare(lastToast(), "已支付999钻石，挚友邀请已发送")
        compare(windows.pair.visible, false)
        compare(windows.chooser.visible, false)
        compare(cpIntimateListModel.selectTagId, -1)
    }

    // Once the diamonds run out the invitation is refused and the window
    // stays, with its choice.
    function test_notEnoughDiamonds() {
        for (var i = 0; i < 20 && (toasts.count === 0 || lastToast() !== "钻石余额不足"); ++i)
            chooseIntimateModel.intimateModel.bindIntimate("20002", 4, 0, 1)
        compare(lastToast(), "钻石余额不足")
        toasts.clear()
        var view = createCards()
        var windows = openTagPair(view)
        mouseClick(child(windows.pair, "tag3"))
        mouseClick(child(windows.pair, "buyButton"))
        compare(lastToast(), "钻石余额不足")
        verify(windows.pair.visible)
        compare(cpIntimateListModel.selectTagId, 4)
        windows.pair.hide()
    }

    function test_settingsSwitch() {
        var view = createCards()
        mouseClick(child(view, "settingLink"))
        var settings = child(view, "cpSetting")
        tryCompare(settings, "visible", true)
        waitForRendering(settings.contentItem)
        var hint = child(view, "hiddenHint")
        compare(hint.visible, false)

        mouseClick(child(settings, "cardSwitch"))
        compare(cpSettingView.homepageShowCP, false)
        compare(hint.visible, true)
        mouseClick(child(settings, "cardSwitch"))
        compare(cpSettingView.homepageShowCP, true)
        compare(hint.visible, false)

        var chatroom = child(settings, "chatroomSwitch")
        mouseClick(chatroom)
        compare(cpSettingView.chatroomShowCP, false)
        verify(String(chatroom.source).endsWith("switch_on.png"), chatroom.source)
        mouseClick(chatroom)
        compare(cpSettingView.chatroomShowCP, true)

        mouseClick(child(settings, "ruleLink"))
        compare(lastToast(), "该功能在此处不可用")
        settings.hide()
    }

    function test_outsideTheClient_data() {
        return [
            { tag: "bound intimate-friend card", click: function (view) { clickCard(view, boundFriend) } },
            { tag: "shop", click: function (view) { mouseClick(child(view, "storeLink")) } },
            { tag: "CP rules", click: function (view) { mouseClick(child(child(view, "cpIntroduce"), "ruleTips")) },
              open: "cpIntroduce", card: emptyCp },
            { tag: "intimate rules", click: function (view) { mouseClick(child(child(view, "intimateInvite"), "ruleLink")) },
              open: "intimateInvite", card: emptyFriend }
        ]
    }

    function test_outsideTheClient(data) {
        var view = createCards()
        if (data.open) {
            // The empty card makes its window and shows it.
            clickCard(view, data.card)
            var window = child(view, data.open)
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
        }
        data.click(view)
        compare(lastToast(), "该功能在此处不可用")
        if (data.open)
            child(view, data.open).hide()
    }

    // The partner's avatar: their home page.
    function test_partnerAvatar() {
        var view = createCards()
        var card = child(child(view, "cardGrid"), "card" + boundCp)
        mouseClick(child(card, "avatarArea"))
        compare(fakeCallLog.lastArgs("cpListModel", "openHomepage"), ["20001"])
        compare(mainView.currentIndex, 1)
        compare(homePageModel.nickName, "月半")
    }

    function test_unbinding() {
        var view = createCards()
        var partner = cpSettingView.get(1)
        var saved = { setting: JSON.parse(JSON.stringify(partner)),
                      card: JSON.parse(JSON.stringify(cpListModel.get(boundFriend))) }
        cpSettingView.unbindCPOrFriend(partner.uid, partner.type, 0, 0)
        compare(lastToast(), "已解绑")
        compare(cpSettingView.count, 1)
        var card = cpListModel.get(boundFriend)
        compare(card.hasCP, false)
        compare(card.cardDescribe, "添加挚友")
        tryCompare(child(child(child(view, "cardGrid"), "card" + boundFriend), "emptyCard"), "visible", true)
        cpSettingView.insert(1, saved.setting)
        cpListModel.set(boundFriend, saved.card)
    }
}
