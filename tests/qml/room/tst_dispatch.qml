import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea"

// The dispatch room's two buttons, the order card and the category panel:
// what each shows by its models, the card held back while the panel is open,
// the panel's pages and its order button, and a panel the guide holds.
TestCase {
    id: testCase

    name: "Dispatch"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page: the column beside the page's category panel,
    // loaded where the page loads it.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias area: area
            property alias panelLoader: categoryPanel

            width: 1280
            height: 708

            RoomLeftArea {
                id: area

                width: 425
                height: parent.height
            }

            Loader {
                id: categoryPanel

                x: 16
                y: 55
                source: "qrc:/qml/ChatRoom/LeftArea/CategoryPanel.qml"
            }
        }
    }

    Component {
        id: cardComponent

        DispatchArea {
        }
    }

    SignalSpy {
        id: enterRoomReady

        target: OrderDataTransfer
        signalName: "sigEnterRoomReady"
    }

    property var samplePages

    function initTestCase() {
        samplePages = CategoryPanelQmlModel.pageData
    }

    function init() {
        fakeCallLog.clear()
        enterRoomReady.clear()
        DispatchAreaQmlModel.visible = true
        DispatchAreaQmlModel.isplaying = false
        DispatchAreaQmlModel.afterShow = false
        DispatchAreaQmlModel.dispatchmeno = "备注：会打野"
        CategoryPanelQmlModel.showPanel = false
        CategoryPanelQmlModel.isVoice = false
        CategoryPanelQmlModel.firstIn = false
        CategoryPanelQmlModel.pageData = samplePages
        RoomToolBarQmlModel.upSeatVisible = true
        // Dispatch rooms show no top three over the buttons.
        RankTopThreeQmlModel.isVisible = false
    }

    function createPage() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        verify(page !== null)
        compare(page.panelLoader.status, Loader.Ready)
        return page
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function categories(count) {
        var page = []
        for (var i = 0; i < count; ++i)
            page.push({ categoryIcon: "qrc:/host/sample/category_chat.png", categoryName: "品类" + i })
        return page
    }

    function openPanel(page) {
        var panel = page.panelLoader.item
        panel.open()
        tryCompare(panel, "opened", true)
        return panel
    }

    function closePanel(panel) {
        panel.close()
        tryCompare(panel, "visible", false)
    }

    // The buttons

    function test_buttonsFollowTheModel_data() {
        return [
            { tag: "idle", playing: false, width: 72, text: "暂无派单" },
            { tag: "dispatching", playing: true, width: 96, text: "正在派单中" }
        ]
    }

    function test_buttonsFollowTheModel(data) {
        DispatchAreaQmlModel.isplaying = data.playing
        var page = createPage()
        var bar = child(page.area, "dispatchBar")
        compare(bar.width, data.width)
        compare(bar.height, 28)
        compare(child(bar, "playingText").visible, data.playing)
        compare(child(bar, "idleText").visible, !data.playing)
        compare(child(bar, "dispatchAnimation").visible, data.playing)
        compare(child(bar, data.playing ? "playingText" : "idleText").text, data.text)
        var categoryBar = child(page.area, "categoryBar")
        compare(categoryBar.width, 72)
        compare(categoryBar.height, 28)
        // Side by side, 8 apart, the dispatch button on the right.
        compare(bar.x - categoryBar.x, 72 + 8)

        DispatchAreaQmlModel.visible = false
        compare(child(page.area, "dispatchButtons").visible, false)
        compare(categoryBar.visible, false)
    }

    function test_clickOpensTheCard_data() {
        return [
            { tag: "idle: nothing", playing: false },
            { tag: "dispatching: the card", playing: true }
        ]
    }

    function test_clickOpensTheCard(data) {
        DispatchAreaQmlModel.isplaying = data.playing
        var page = createPage()
        var bar = child(page.area, "dispatchBar")
        var card = child(bar, "dispatchCard")
        mouseClick(bar)
        compare(fakeCallLog.countOf("DispatchAreaQmlModel", "requestCurrentDispatch"), data.playing ? 1 : 0)
        if (data.playing) {
            tryCompare(card, "opened", true)
            // Centred under the button, 5 px below it.
            compare(card.x, (bar.width - 280) / 2)
            compare(card.y, bar.height + 5)
            compare(card.width, 280)
            compare(card.height, 126)
            card.close()
        } else {
            wait(50)
            compare(card.visible, false)
        }
    }

    // The room logic's ready signal opens the card as a click does.
    function test_enterRoomReadyOpensTheCard() {
        DispatchAreaQmlModel.isplaying = true
        var page = createPage()
        var card = child(child(page.area, "dispatchBar"), "dispatchCard")
        OrderDataTransfer.sigEnterRoomReady()
        tryCompare(card, "opened", true)
        compare(fakeCallLog.countOf("DispatchAreaQmlModel", "requestCurrentDispatch"), 1)
        card.close()
    }

    function test_cardWaitsForThePanel_data() {
        return [
            { tag: "panel opened by the user", firstIn: false, card: true },
            { tag: "first-entry panel", firstIn: true, card: false }
        ]
    }

    function test_cardWaitsForThePanel(data) {
        DispatchAreaQmlModel.isplaying = true
        CategoryPanelQmlModel.firstIn = data.firstIn
        var page = createPage()
        var bar = child(page.area, "dispatchBar")
        var card = child(bar, "dispatchCard")
        var panel = openPanel(page)

        bar.showCard()
        compare(DispatchAreaQmlModel.afterShow, true)
        compare(fakeCallLog.countOf("DispatchAreaQmlModel", "requestCurrentDispatch"), 0)
        compare(card.visible, false)

        closePanel(panel)
        compare(enterRoomReady.count, data.card ? 1 : 0)
        compare(DispatchAreaQmlModel.afterShow, !data.card)
        compare(fakeCallLog.countOf("DispatchAreaQmlModel", "requestCurrentDispatch"), data.card ? 1 : 0)
        if (data.card) {
            tryCompare(card, "opened", true)
            card.close()
        } else {
            compare(card.visible, false)
        }
    }

    // Closing a panel with no card waiting says nothing.
    function test_closingWithNothingWaiting() {
        var page = createPage()
        closePanel(openPanel(page))
        compare(enterRoomReady.count, 0)
        compare(DispatchAreaQmlModel.afterShow, false)
    }

    function test_categoryButtonTogglesThePanel() {
        var page = createPage()
        var button = child(page.area, "categoryBar")
        var panel = page.panelLoader.item
        mousePress(button)
        tryCompare(panel, "opened", true)
        mouseRelease(button)
        // Disabled while open: the press that closes the panel from outside
        // must not open it again.
        compare(button.enabled, false)
        mouseClick(button)
        tryCompare(panel, "visible", false)
        compare(panel.opened, false)
        compare(button.enabled, true)
    }

    // Without a loaded panel the buttons still work and warn of nothing.
    function test_buttonsWithoutAPanel() {
        DispatchAreaQmlModel.isplaying = true
        var page = createPage()
        page.panelLoader.source = ""
        var button = child(page.area, "categoryBar")
        compare(button.enabled, true)
        mouseClick(button)
        var bar = child(page.area, "dispatchBar")
        mouseClick(bar)
        tryCompare(child(bar, "dispatchCard"), "opened", true)
        child(bar, "dispatchCard").close()
    }

    // The order card

    function test_cardScrollsALongMemo_data() {
        return [
            { tag: "short memo", memo: "备注：会打野", bar: false },
            { tag: "long memo", memo: new Array(40).join("备注很长的内容"), bar: true }
        ]
    }

    function test_cardScrollsALongMemo(data) {
        DispatchAreaQmlModel.dispatchmeno = data.memo
        var card = createTemporaryObject(cardComponent, testCase.parent)
        card.open()
        tryCompare(card, "opened", true)
        var view = child(card, "orderView")
        var memo = child(card, "memo")
        verify(memo.height >= 40)
        compare(memo.width, 268)
        compare(memo.textFormat, TextEdit.PlainText)
        compare(view.contentHeight > view.height, data.bar)
        compare(child(card, "orderScrollBar").policy, data.bar ? 2 : 1) // AlwaysOn : AlwaysOff
        card.close()
    }

    // The category panel

    function test_panelPages_data() {
        return [
            { tag: "one page of three", pages: [3], buttons: false, viewHeight: 58, centred: true },
            { tag: "one page of four", pages: [4], buttons: false, viewHeight: 58, centred: true },
            { tag: "one page of five", pages: [5], buttons: false, viewHeight: 132, centred: false },
            { tag: "three pages", pages: [8, 8, 2], buttons: true, viewHeight: 132, centred: false }
        ]
    }

    function test_panelPages(data) {
        CategoryPanelQmlModel.pageData = data.pages.map(categories)
        var page = createPage()
        var panel = openPanel(page)
        compare(panel.singlePage, !data.buttons)
        compare(child(panel, "previousPage").visible, data.buttons)
        compare(child(panel, "nextPage").visible, data.buttons)
        compare(child(panel, "indicatorStrip").visible, data.buttons)
        var view = child(panel, "pageView")
        compare(view.count, data.pages.length)
        compare(view.width, 324)
        compare(view.height, data.viewHeight)
        compare(view.fewPage, data.centred)
        var grid = child(view, "categoryGrid")
        if (data.centred) {
            compare(grid.x, (324 - grid.width) / 2)
            compare(grid.y, 0)
            compare(grid.height, 58)
        } else {
            compare(grid.x, 0)
            compare(grid.y, 0)
        }
        closePanel(panel)
    }

    function test_panelOpensOnFirstPage() {
        CategoryPanelQmlModel.pageData = [categories(8), categories(8), categories(3)]
        var page = createPage()
        var panel = openPanel(page)
        var view = child(panel, "pageView")
        var previous = child(panel, "previousPage")
        var next = child(panel, "nextPage")
        compare(view.currentIndex, 0)
        compare(previous.enabled, false)
        compare(next.enabled, true)
        compare(previous.color, "#0affffff")
        compare(next.color, "#14ffffff")

        mouseClick(next)
        compare(view.currentIndex, 1)
        compare(previous.enabled, true)
        mouseClick(next)
        compare(view.currentIndex, 2)
        compare(next.enabled, false)
        // A disabled button does nothing.
        mouseClick(next)
        compare(view.currentIndex, 2)
        mouseClick(previous)
        compare(view.currentIndex, 1)

        closePanel(panel)
        panel.open()
        tryCompare(panel, "opened", true)
        compare(view.currentIndex, 0)
        closePanel(panel)
    }

    function test_panelShowsOnTheModelsFlag() {
        var page = createPage()
        var panel = page.panelLoader.item
        compare(panel.visible, false)
        CategoryPanelQmlModel.showPanel = true
        tryCompare(panel, "opened", true)
        CategoryPanelQmlModel.showPanel = false
        tryCompare(panel, "visible", false)
    }

    function test_panelTitleAndArrow_data() {
        return [
            { tag: "game hall, idle", voice: false, playing: false, title: "欢迎来到游戏派单厅", arrowX: 270 },
            { tag: "voice hall, dispatching", voice: true, playing: true, title: "欢迎来到声优派单厅", arrowX: 247 }
        ]
    }

    function test_panelTitleAndArrow(data) {
        CategoryPanelQmlModel.isVoice = data.voice
        DispatchAreaQmlModel.isplaying = data.playing
        var page = createPage()
        var panel = openPanel(page)
        var arrow = child(panel, "panelArrow")
        compare(arrow.x, data.arrowX)
        compare(arrow.y, -7)
        verify(findChildWithText(panel, data.title) !== null, data.title)
        // The arrow points at the middle of the category button.
        var button = child(page.area, "categoryBar")
        var tip = arrow.mapToItem(page, arrow.width / 2, 0)
        var middle = button.mapToItem(page, button.width / 2, 0)
        verify(Math.abs(tip.x - middle.x) <= 1, "arrow at " + tip.x + ", button middle at " + middle.x)
        closePanel(panel)
    }

    function findChildWithText(parent, text) {
        if (parent.text === text)
            return parent
        var kids = parent.children !== undefined ? parent.children : [parent.contentItem]
        for (var i = 0; i < kids.length; ++i) {
            var found = kids[i] ? findChildWithText(kids[i], text) : null
            if (found)
                return found
        }
        return null
    }

    function test_orderButton_data() {
        return [
            { tag: "may take a seat", upSeat: true, text: "#ffffff", background: "#16aef0" },
            { tag: "may not take a seat", upSeat: false, text: "#747578", background: "#46474b" }
        ]
    }

    function test_orderButton(data) {
        RoomToolBarQmlModel.upSeatVisible = data.upSeat
        var page = createPage()
        var panel = openPanel(page)
        var button = child(panel, "orderButton")
        compare(button.text, "我要点单")
        compare(button.contentItem.color, data.text)
        compare(button.background.color, data.background)
        mouseClick(button)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "onUpSeatClicked"), [4, 0, 0])
        closePanel(panel)
    }

    // While the guide holds the panel nothing in it reacts.
    function test_panelTakesNoClicksWhileHeld() {
        CategoryPanelQmlModel.pageData = [categories(8), categories(8)]
        var page = createPage()
        var panel = openPanel(page)
        panel.canClick = false
        mouseClick(child(panel, "nextPage"))
        mouseClick(child(panel, "orderButton"))
        compare(child(panel, "pageView").currentIndex, 0)
        compare(fakeCallLog.countOf("RoomToolBarQmlModel", "onUpSeatClicked"), 0)

        panel.canClick = true
        mouseClick(child(panel, "nextPage"))
        mouseClick(child(panel, "orderButton"))
        compare(child(panel, "pageView").currentIndex, 1)
        compare(fakeCallLog.countOf("RoomToolBarQmlModel", "onUpSeatClicked"), 1)
        closePanel(panel)
    }
}
