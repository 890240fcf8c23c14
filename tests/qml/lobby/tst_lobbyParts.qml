import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/ChatRoomPage"

// The lobby's parts on their own: the tab row (shared with the dispatch
// centre), the room card, the promotion carousel and the ranking card.
Item {
    id: scene
    width: 1200
    height: 700

    ListModel {
        id: tabs

        property int currentIndex: 0

        signal tabClicked(var tabId)

        ListElement { tabId: 7; tabName: "收藏"; tabShowName: "" }
        ListElement { tabId: 3; tabName: "热门"; tabShowName: "今日热门" }
        ListElement { tabId: 9; tabName: "交友"; tabShowName: "" }
    }

    Component {
        id: tabBarComponent
        RoomListTabBar {
            width: 600
            model: tabs
        }
    }

    Component {
        id: cardComponent
        ChatRoomItem {
            width: 180
            title: "深夜电台"
            host: "主持：晚风"
            online: 128
            playMode: "电台"
            waitCount: "3"
            cateName: "王者荣耀"
        }
    }

    Component {
        id: bannerComponent
        RoomPageBanner {
            width: 640
            height: 200
        }
    }

    Component {
        id: rankComponent
        RankList {
            width: 354
            height: 240
        }
    }

    Component {
        id: rankItemComponent
        RankListItem {
            width: 300
            height: 60
        }
    }

    TestCase {
        id: testCase
        name: "LobbyParts"
        when: windowShown

        SignalSpy {
            id: spy
        }

        function part(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function make(component, properties) {
            var item = createTemporaryObject(component, scene, properties || {})
            verify(item !== null)
            return item
        }

        function init() {
            tabs.currentIndex = 0
            mainView.chatRoomVisible = false
            spy.clear()
            spy.target = null
            fakeCallLog.clear()
        }

        // Tab row

        function test_tabLabels_data() {
            return [
                { tag: "name when no show name", index: 0, text: "收藏" },
                { tag: "show name first", index: 1, text: "今日热门" }
            ]
        }

        function test_tabLabels(data) {
            var bar = make(tabBarComponent)
            var tab = part(bar, "tab" + data.index)
            compare(tab.buttonText.text, data.text)
            compare(tab.height, 60)
            compare(bar.height, 61)
        }

        function test_tabClick() {
            var bar = make(tabBarComponent, { currentIndex: 0 })
            spy.target = tabs
            spy.signalName = "tabClicked"
            mouseClick(part(bar, "tab2"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 9)
            compare(bar.currentIndex, 2)
            compare(tabs.currentIndex, 2, "written to the model")
            verify(part(bar, "tab2").checked)
            verify(!part(bar, "tab0").checked)
            mouseClick(part(bar, "tab2"))
            verify(part(bar, "tab2").checked, "a second click keeps it checked")
        }

        function test_outsideTabClicked_data() {
            return [
                { tag: "known tab", tabId: 3, index: 1 },
                { tag: "known tab as text", tabId: "9", index: 2 },
                { tag: "another known tab", tabId: 9, index: 2 },
                { tag: "unknown tab leaves the row", tabId: 42, index: 0 }
            ]
        }

        function test_outsideTabClicked(data) {
            var bar = make(tabBarComponent, { currentIndex: 0 })
            tabs.tabClicked(data.tabId)
            compare(bar.currentIndex, data.index)
            verify(part(bar, "tab" + data.index).checked)
        }

        function test_needHide_data() {
            return [
                { tag: "not hiding", needHide: false, notHideId: 7, visible: [true, true, true] },
                { tag: "hiding all but the favourites", needHide: true, notHideId: 7, visible: [true, false, false] },
                { tag: "hiding all but another", needHide: true, notHideId: 9, visible: [false, false, true] }
            ]
        }

        function test_needHide(data) {
            var bar = make(tabBarComponent, { needHide: data.needHide, notHideId: data.notHideId })
            for (var i = 0; i < 3; ++i)
                compare(part(bar, "tab" + i).visible, data.visible[i], "tab " + i)
        }

        // Room card

        function test_cardHeight() {
            var card = make(cardComponent)
            var title = part(card, "title")
            var host = part(card, "host")
            verify(title.height > 0 && host.height > 0)
            compare(card.height, 180 + 9 + title.height + 2 + host.height)
            compare(title.y, 180 + 9)
            compare(host.y + host.height, card.height)
        }

        function test_cardHover_data() {
            return [
                { tag: "lifts while hovered", editable: false, lift: -180 / 22 },
                { tag: "editing keeps it still", editable: true, lift: 0 }
            ]
        }

        function test_cardHover(data) {
            var card = make(cardComponent, { editable: data.editable })
            var cover = part(card, "coverArea")
            verify(!part(card, "hoverShade").visible)
            mouseMove(card, 90, 90)
            tryCompare(card, "isHover", true)
            verify(part(card, "hoverShade").visible)
            compare(String(part(card, "title").color), "#16aef0")
            tryCompare(cover, "y", data.lift)
            mouseMove(scene, 1100, 600)
            tryCompare(card, "isHover", false)
            tryCompare(cover, "y", 0)
            compare(String(part(card, "title").color), "#e8e8e9")
        }

        function test_cardSignals_data() {
            return [
                { tag: "click while editing", editable: true, double: false, clicks: 1, doubles: 0 },
                { tag: "double click while editing", editable: true, double: true, clicks: 1, doubles: 0 },
                { tag: "click", editable: false, double: false, clicks: 0, doubles: 0 },
                { tag: "double click", editable: false, double: true, clicks: 0, doubles: 1 }
            ]
        }

        function test_cardSignals(data) {
            var card = make(cardComponent, { editable: data.editable })
            var clicks = 0
            var doubles = 0
            card.clicked.connect(function() { ++clicks })
            card.doubleClicked.connect(function() { ++doubles })
            if (data.double)
                mouseDoubleClickSequence(card)
            else
                mouseClick(card)
            compare(clicks, data.clicks)
            compare(doubles, data.doubles)
        }

        function test_cardSelectionMark_data() {
            return [
                { tag: "not editing", editable: false, selected: true, visible: false },
                { tag: "editing, not selected", editable: true, selected: false, visible: true,
                  source: "qrc:/resource/checkbox/r18_uncheck.png" },
                { tag: "editing, selected", editable: true, selected: true, visible: true,
                  source: "qrc:/resource/checkbox/r18_check.png" }
            ]
        }

        function test_cardSelectionMark(data) {
            var card = make(cardComponent, { editable: data.editable, selected: data.selected })
            var mark = part(card, "selectionMark")
            compare(mark.visible, data.visible)
            if (!data.visible)
                return
            compare(String(mark.source), data.source)
            // Centred on the cover's top right corner, moved 4 left and 4 down.
            compare(mark.x + mark.width / 2, 180 - 4)
            compare(mark.y + mark.height / 2, 4)
        }

        function test_cardStrip_data() {
            return [
                { tag: "online count", dispatch: false, onlineInfo: true, online: true, dispatchInfo: false },
                { tag: "without the count", dispatch: false, onlineInfo: false, online: false, dispatchInfo: false },
                { tag: "dispatch room", dispatch: true, onlineInfo: false, online: false, dispatchInfo: true }
            ]
        }

        function test_cardStrip(data) {
            var card = make(cardComponent, { isOrderDispatch: data.dispatch, onlineInfoVisible: data.onlineInfo })
            var count = part(card, "onlineCount")
            compare(count.visible, data.online)
            compare(count.text, "128")
            compare(part(card, "playMode").visible, !data.dispatch, "the play mode shows unless dispatching")
            compare(part(card, "dispatchInfo").visible, data.dispatchInfo)
        }

        function test_cardOverlays_data() {
            return [
                { tag: "none", tag1: "", type1: false, tag2: "", type2: false },
                { tag: "animated left", tag1: "qrc:/resource/main/a.apng", type1: true, tag2: "", type2: false },
                { tag: "still right", tag1: "", type1: false, tag2: "qrc:/resource/main/b.png", type2: false },
                { tag: "both, right animated", tag1: "qrc:/resource/main/a.png", type1: false,
                  tag2: "qrc:/resource/main/b.apng", type2: true }
            ]
        }

        function test_cardOverlays(data) {
            var card = make(cardComponent, { tagImage: data.tag1, tagImageType: data.type1,
                                             tagImageRight: data.tag2, tagImageRightType: data.type2 })
            var left = part(card, "tagImage")
            var right = part(card, "tagImageRight")
            compare(left.visible, data.tag1 !== "")
            compare(right.visible, data.tag2 !== "")
            compare(left.suffix, data.type1 ? ".apng" : "")
            compare(right.suffix, data.type2 ? ".apng" : "")
            compare(part(card, "enterAnim").visible, false)
            card.enterAnim = "qrc:/resource/common/loading.apng"
            compare(part(card, "enterAnim").visible, true)
        }

        // Carousel

        function dotIsCurrent(banner, index) {
            return part(banner, "dot" + index).width === 16
        }

        function test_carouselOrder() {
            var banner = make(bannerComponent)
            var view = part(banner, "bannerView")
            var timer = part(banner, "advanceTimer")
            compare(view.count, 4)
            compare(view.currentIndex, 0)
            tryVerify(function() { return dotIsCurrent(banner, 0) })
            // One real step, then the next ones without waiting.
            tryCompare(view, "currentIndex", 3, 7000)
            tryVerify(function() { return dotIsCurrent(banner, 1) && !dotIsCurrent(banner, 0) })
            timer.triggered()
            compare(view.currentIndex, 2)
            tryVerify(function() { return dotIsCurrent(banner, 2) })
            timer.triggered()
            compare(view.currentIndex, 1)
            tryVerify(function() { return dotIsCurrent(banner, 3) })
            timer.triggered()
            compare(view.currentIndex, 0)
            tryVerify(function() { return dotIsCurrent(banner, 0) })
        }

        function test_dotClick_data() {
            return [
                { tag: "dot 0", dot: 0, index: 0 },
                { tag: "dot 1", dot: 1, index: 3 },
                { tag: "dot 3", dot: 3, index: 1 }
            ]
        }

        function test_dotClick(data) {
            var banner = make(bannerComponent)
            var view = part(banner, "bannerView")
            var timer = part(banner, "advanceTimer")
            view.currentIndex = 2
            tryVerify(function() { return dotIsCurrent(banner, 2) })
            part(banner, "dots").forceLayout()
            mouseClick(part(banner, "dot" + data.dot))
            compare(view.currentIndex, data.index)
            verify(timer.running, "the timer starts its 5 s again")
            tryVerify(function() { return dotIsCurrent(banner, data.dot) })
        }

        function test_carouselPause() {
            var banner = make(bannerComponent)
            var timer = part(banner, "advanceTimer")
            verify(timer.running)
            mainView.chatRoomVisible = true
            verify(!timer.running, "no advance while a room page covers the lobby")
            mainView.chatRoomVisible = false
            verify(timer.running, "it resumes when the room page closes")
            // A dot click while running must not keep it running once a room opens.
            mouseClick(part(banner, "dot1"))
            mainView.chatRoomVisible = true
            verify(!timer.running)
        }

        function test_bannerClick() {
            var banner = make(bannerComponent)
            var view = part(banner, "bannerView")
            tryCompare(view, "moving", false)
            mouseClick(view, view.width / 2, view.height / 2)
            compare(fakeCallLog.countOf("roomPageBannerModel", "onClicked"), 1)
            compare(fakeCallLog.lastArgs("roomPageBannerModel", "onClicked"), ["quorvel://activity/summer", 1],
                    "the picture in front")
        }

        // Ranking card

        function test_rankCalls() {
            var rank = make(rankComponent)
            mouseClick(part(rank, "period1"))
            compare(fakeCallLog.lastArgs("rankListModel", "onRankChanged"), ["周榜"])
            verify(part(rank, "period1").checked)
            verify(!part(rank, "period0").checked, "the periods are exclusive")
            mouseClick(part(rank, "lookOverAllArea"))
            compare(fakeCallLog.countOf("rankListModel", "onLookOverAll"), 1)
            mouseClick(part(part(rank, "rankUser1"), "avatar"))
            compare(fakeCallLog.lastArgs("rankListModel", "onLookOverRankUser"), ["600002"])
        }

        function test_rankRows() {
            var rank = make(rankComponent)
            var rows = [part(rank, "rankUser0"), part(rank, "rankUser1"), part(rank, "rankUser2")]
            for (var i = 0; i < 3; ++i) {
                compare(rows[i].type, i)
                compare(rows[i].height, (240 - 41 - 4) / 3)
            }
            compare(rows[0].nick, "星河")
            compare(String(part(rows[0], "place").source), "qrc:/resource/main/img_no.1.png")
            compare(String(part(rows[2], "place").source), "qrc:/resource/main/img_no.3.png")
            compare(String(part(rows[1], "ring").border.color), "#ae8ee1")
        }

        function test_emptyTopThree() {
            var rank = make(rankComponent)
            var saved = []
            for (var i = 0; i < rankTopThreeModel.count; ++i) {
                var row = rankTopThreeModel.get(i)
                saved.push({ nickname: row.nickname, userAvatar: row.userAvatar, diamondIcon: row.diamondIcon, uid: row.uid })
            }
            rankTopThreeModel.clear()
            compare(findChild(rank, "rankUser0"), null, "no rows")
            tryCompare(part(rank, "topThree"), "height", 0)
            verify(part(rank, "rankName").visible, "the head stays")
            verify(part(rank, "lookOverAll").visible)
            for (i = 0; i < saved.length; ++i)
                rankTopThreeModel.append(saved[i])
            verify(findChild(rank, "rankUser2") !== null)
        }

        function test_rankDropDown() {
            var rank = make(rankComponent)
            var popup = part(rank, "tabWindow")
            compare(part(rank, "rankName").text, "财富榜")
            mouseClick(part(rank, "rankNameArea"))
            tryCompare(popup, "opened", true)
            var entry = part(popup.contentItem, "rankTab1")
            mouseClick(entry)
            compare(fakeCallLog.lastArgs("rankListModel", "onRankTabChanged"), ["魅力榜"])
            tryCompare(popup, "visible", false)
            compare(part(rank, "rankName").text, "魅力榜", "the model's current ranking shows")
            rankListModel.currentTab = "财富榜"

            mouseClick(part(rank, "rankNameArea"))
            tryCompare(popup, "opened", true)
            rank.closeTabWindow()
            tryCompare(popup, "visible", false)
            rank.closeTabWindow()
        }

        function test_rankNickname_data() {
            return [
                { tag: "short nick keeps its width", nick: "星河", elided: false },
                { tag: "long nick is cut", nick: "一个特别特别特别特别特别特别长的昵称", elided: true }
            ]
        }

        function test_rankNickname(data) {
            var row = make(rankItemComponent, { nick: data.nick, type: 1 })
            var nick = part(row, "nick")
            compare(nick.truncated, data.elided)
            if (data.elided)
                compare(nick.width, row.nickRoom)
            else
                compare(nick.width, nick.implicitWidth)
        }
    }
}
