import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"
import "qrc:/qml/ChatRoom/RightArea/ActiveBanner"

// The aircraft banner's run (stay, combo, own gift, room change, one report)
// and its clicks; the activity carousel's dots, pages and turning; the
// red-packet and treasure-box entries.
TestCase {
    id: testCase

    name: "Banners"
    when: windowShown

    Component { id: aircraft; AircraftBannerView { width: 855 } }
    Component { id: activeBanner; ActiveBanner {} }
    Component { id: treasure; TreasurePacketEntry {} }
    Component { id: redPacket; RedPacketEntry {} }
    Component { id: spyComponent; SignalSpy {} }

    ListModel {
        id: pages

        function onPageClicked(openType, linkUrl) {
            fakeCallLog.record("pages", "onPageClicked", [openType, linkUrl])
        }
    }

    function init() {
        fakeCallLog.clear()
        pages.clear()
        AircraftBannerModel.isNoble = false
        AircraftBannerModel.isCurrentRoom = false
        AircraftBannerModel.aircraftStayTime = 3
        AircraftBannerModel.roomId = "20001"
        AircraftBannerModel.canJump = true
        AircraftBannerModel.batchNum = 10
        TreasureEntryQmlModel.amount = 1
        TreasureEntryQmlModel.opened = false
        redPacketEntryQmlModel.isWorld = false
        redPacketEntryQmlModel.visible = true
    }

    function child(parentItem, name) {
        var found = findChild(parentItem, name)
        verify(found !== null, name)
        return found
    }

    function nextTasks() {
        return fakeCallLog.countOf("AircraftBannerModel", "onNextTask")
    }

    function addPages(types) {
        for (var i = 0; i < types.length; ++i)
            pages.append({ type: types[i], viewUrl: "qrc:/host/sample/live_stage.png",
                           linkUrl: "https://activity.example.com/" + i, openType: i })
    }

    function test_aircraftTiming() {
        var view = createTemporaryObject(aircraft, testCase.parent)
        var loader = child(view, "aircraftBannerView")
        compare(view.visible, false)
        compare(loader.visible, false)
        compare(loader.width, 375)
        var flyIn = child(view, "flyIn")
        compare(flyIn.duration, 400)
        compare(flyIn.from, 855)
        compare(flyIn.to, 855 / 2 - 375 / 2)
        compare(flyIn.easing.type, Easing.InQuint)
        compare(child(view, "fadeIn").easing.type, Easing.InQuad)
        compare(child(view, "stayTimer").interval, 3000)
        var out = child(view, "outAnimation")
        compare(out.duration, 500)
        compare(out.to, 0)
        compare(out.easing.type, Easing.InQuad)
    }

    // Without a stay the banner leaves right after arriving; the whole run
    // reports once and hides the banner.
    function test_aircraftRunReportsOnce() {
        AircraftBannerModel.aircraftStayTime = 0
        var view = createTemporaryObject(aircraft, testCase.parent)
        AircraftBannerModel.startNew(false, false)
        verify(view.visible)
        verify(child(view, "aircraftBannerView").visible)
        tryCompare(fakeCallLog, "count", 1, 20000)
        compare(fakeCallLog.lastArgs("AircraftBannerModel", "onNextTask"), [true])
        compare(view.visible, false)
        wait(100)
        compare(nextTasks(), 1)
    }

    function test_comboDuringStayRestartsOnlyTheStay() {
        var view = createTemporaryObject(aircraft, testCase.parent)
        var inAnimation = child(view, "inAnimation")
        var stay = child(view, "stayTimer")
        AircraftBannerModel.startNew(false, false)
        inAnimation.complete()
        verify(stay.running)
        AircraftBannerModel.startNew(false, true)
        verify(stay.running)
        compare(inAnimation.running, false)
        compare(child(view, "aircraftBannerView").x, 855 / 2 - 375 / 2)
    }

    function test_ownGiftDuringTheOutAnimationRestarts() {
        AircraftBannerModel.aircraftStayTime = 0
        var view = createTemporaryObject(aircraft, testCase.parent)
        var inAnimation = child(view, "inAnimation")
        var out = child(view, "outAnimation")
        // Slow enough to be caught running on a loaded machine.
        compare(out.duration, 500)
        out.duration = 60000
        AircraftBannerModel.startNew(false, false)
        inAnimation.complete()
        tryVerify(function() { return out.running }, 20000)
        out.duration = 500
        AircraftBannerModel.startNew(true, false)
        compare(out.running, false)
        verify(inAnimation.running)
        verify(view.visible)
        tryCompare(fakeCallLog, "count", 1, 20000)
        wait(100)
        compare(nextTasks(), 1)
    }

    // A new banner while one is on its way: a fly-in under way goes on (the
    // banner is not thrown back to the right edge); the user's own gift, and
    // any banner once the fly-in is over, starts a fresh fly-in, and the stay
    // and the fly-out of the old run never run beside it.
    function test_startNewDuringARun_data() {
        return [
            { tag: "a combo while flying in", phase: "in", self: false, combo: true, flies: 1 },
            { tag: "another gift while flying in", phase: "in", self: false, combo: false, flies: 1 },
            { tag: "the own gift while flying in", phase: "in", self: true, combo: false, flies: 2 },
            { tag: "another gift while staying", phase: "stay", self: false, combo: false, flies: 2 },
            { tag: "another gift while flying out", phase: "out", self: false, combo: false, flies: 2 }
        ]
    }

    function test_startNewDuringARun(data) {
        if (data.phase === "out")
            AircraftBannerModel.aircraftStayTime = 0
        var view = createTemporaryObject(aircraft, testCase.parent)
        var inAnimation = child(view, "inAnimation")
        var stay = child(view, "stayTimer")
        var out = child(view, "outAnimation")
        var flyIns = createTemporaryObject(spyComponent, testCase, { target: inAnimation, signalName: "started" })
        // Slow enough to be caught running on a loaded machine.
        compare(out.duration, 500)
        if (data.phase === "out")
            out.duration = 60000
        AircraftBannerModel.startNew(false, false)
        compare(flyIns.count, 1)
        if (data.phase !== "in")
            inAnimation.complete()
        if (data.phase === "stay")
            verify(stay.running)
        if (data.phase === "out")
            tryVerify(function() { return out.running }, 5000)
        verify(view.visible)

        AircraftBannerModel.startNew(data.self, data.combo)
        compare(flyIns.count, data.flies)
        verify(inAnimation.running)
        compare(stay.running, false)
        compare(out.running, false)
        verify(view.visible)
        verify(child(view, "aircraftBannerView").visible)
    }

    function test_roomUpdateHidesWithoutAskingForMore_data() {
        return [
            { tag: "flying in", phase: "in" },
            { tag: "staying", phase: "stay" }
        ]
    }

    function test_roomUpdateHidesWithoutAskingForMore(data) {
        var view = createTemporaryObject(aircraft, testCase.parent)
        var inAnimation = child(view, "inAnimation")
        AircraftBannerModel.startNew(false, false)
        if (data.phase === "stay")
            inAnimation.complete()
        mainView.roomUpdate()
        compare(view.visible, false)
        compare(inAnimation.running, false)
        compare(child(view, "stayTimer").running, false)
        wait(500)
        compare(nextTasks(), 0)
    }

    function test_giftBannerClick_data() {
        return [
            { tag: "another room", current: false, calls: 1, arrow: true },
            { tag: "this room", current: true, calls: 0, arrow: false }
        ]
    }

    function test_giftBannerClick(data) {
        AircraftBannerModel.isCurrentRoom = data.current
        var view = createTemporaryObject(aircraft, testCase.parent)
        AircraftBannerModel.startNew(false, false)
        child(view, "inAnimation").complete()
        var banner = child(view, "giftBanner")
        compare(child(banner, "next").visible, data.arrow)
        // The 15-pixel border takes no click.
        mouseClick(banner, 5, 5)
        compare(fakeCallLog.countOf("AircraftBannerModel", "enterRoom"), 0)
        mouseClick(banner, 100, 40)
        compare(fakeCallLog.countOf("AircraftBannerModel", "enterRoom"), data.calls)
        if (data.calls)
            compare(fakeCallLog.lastArgs("AircraftBannerModel", "enterRoom"), ["20001"])
    }

    function test_comboDigitsSitHigherWithABatch_data() {
        return [
            { tag: "batch of 10", batch: 10, bottom: 20 },
            { tag: "single", batch: 1, bottom: 24 }
        ]
    }

    function test_comboDigitsSitHigherWithABatch(data) {
        AircraftBannerModel.batchNum = data.batch
        var view = createTemporaryObject(aircraft, testCase.parent)
        var banner = child(view, "giftBanner")
        var combo = child(banner, "comboNum")
        compare(combo.anchors.bottomMargin, data.bottom)
        compare(combo.doublehitfrom, 11)
        compare(combo.doublehitto, 14)
        compare(child(banner, "batchNum").animat, false)
    }

    function test_nobleBanner_data() {
        return [
            { tag: "can jump", canJump: true, link: "前往围观" },
            { tag: "details", canJump: false, link: "了解详情" }
        ]
    }

    function test_nobleBanner(data) {
        AircraftBannerModel.isNoble = true
        AircraftBannerModel.canJump = data.canJump
        var view = createTemporaryObject(aircraft, testCase.parent)
        var loader = child(view, "aircraftBannerView")
        compare(loader.width, 347)
        AircraftBannerModel.startNew(false, false)
        child(view, "inAnimation").complete()
        compare(child(loader.item, "link").text, data.link)
        mouseClick(loader.item, 5, 5)
        compare(fakeCallLog.countOf("AircraftBannerModel", "onNobleBannerClicked"), 0)
        mouseClick(loader.item, 100, 40)
        compare(fakeCallLog.countOf("AircraftBannerModel", "onNobleBannerClicked"), 1)
    }

    function test_carouselPagesByType_data() {
        return [
            { tag: "picture", type: 0, page: "ActiveImage" },
            { tag: "web page", type: 1, page: "ActiveWebView" },
            { tag: "red packet", type: 2, page: "RedPacketEntry" },
            { tag: "treasure box", type: 3, page: "TreasurePacketEntry" },
            { tag: "unknown", type: 7, page: "" }
        ]
    }

    function test_carouselPagesByType(data) {
        addPages([data.type])
        var banner = createTemporaryObject(activeBanner, testCase.parent, { bannerModel: pages })
        var page = child(banner, "page0")
        var source = String(page.source)
        if (data.page === "")
            compare(source, "")
        else
            compare(source, "qrc:/qml/ChatRoom/RightArea/ActiveBanner/" + data.page + ".qml")
        compare(page.proLinkUrl, "https://activity.example.com/0")
    }

    function test_carouselPageClick_data() {
        return [
            { tag: "picture", type: 0 },
            { tag: "web page", type: 1 }
        ]
    }

    function test_carouselPageClick(data) {
        addPages([data.type])
        var banner = createTemporaryObject(activeBanner, testCase.parent, { bannerModel: pages })
        var page = child(banner, "page0")
        tryVerify(function() { return page.item !== null })
        if (data.type === 1)
            compare(child(page.item, "web").url, "qrc:/host/sample/live_stage.png")
        var area = child(page.item, "clickArea")
        mouseClick(area, 5, 5, Qt.RightButton)
        compare(fakeCallLog.countOf("pages", "onPageClicked"), 0)
        mouseClick(area, 5, 5)
        compare(fakeCallLog.lastArgs("pages", "onPageClicked"), [0, "https://activity.example.com/0"])
    }

    function test_carouselDots_data() {
        return [
            { tag: "one page", pages: 1, dots: false },
            { tag: "three pages", pages: 3, dots: true }
        ]
    }

    function test_carouselDots(data) {
        addPages([0, 0, 0].slice(0, data.pages))
        var banner = createTemporaryObject(activeBanner, testCase.parent, { bannerModel: pages })
        compare(child(banner, "indicator").visible, data.dots)
        compare(child(banner, "turnTimer").running, data.dots)
        compare(child(banner, "turnTimer").interval, 8000)
    }

    function test_dotClickShowsItsPage() {
        addPages([0, 0, 0])
        var banner = createTemporaryObject(activeBanner, testCase.parent, { bannerModel: pages })
        var view = child(banner, "banner")
        var dot = child(banner, "dot2")
        tryCompare(dot, "opacity", 0.4)
        mouseClick(dot)
        compare(view.currentIndex, 2)
        tryCompare(dot, "opacity", 0.8)
        verify(child(banner, "turnTimer").running)
    }

    function test_pageCountChangeShowsTheFirstPage() {
        addPages([0, 0, 0])
        var banner = createTemporaryObject(activeBanner, testCase.parent, { bannerModel: pages })
        var view = child(banner, "banner")
        view.currentIndex = 2
        addPages([0])
        compare(view.currentIndex, 0)
        view.currentIndex = 1
        pages.remove(3)
        compare(view.currentIndex, 0)
    }

    function test_treasureBadge_data() {
        return [
            { tag: "none left: an empty badge", amount: 0, shown: false },
            { tag: "three", amount: 3, shown: true }
        ]
    }

    function test_treasureBadge(data) {
        TreasureEntryQmlModel.amount = data.amount
        var entry = createTemporaryObject(treasure, testCase.parent)
        verify(child(entry, "amountBadge").visible)
        compare(child(entry, "amount").visible, data.shown)
    }

    function test_treasureBox_data() {
        return [
            { tag: "closed", opened: false, picture: "box-close.apng" },
            { tag: "open", opened: true, picture: "box-open.apng" }
        ]
    }

    function test_treasureBox(data) {
        TreasureEntryQmlModel.opened = data.opened
        var entry = createTemporaryObject(treasure, testCase.parent)
        compare(String(child(entry, "picture").source), "qrc:/resource/chatroom/treasurebox/" + data.picture)
        mouseClick(child(entry, "clickArea"))
        compare(fakeCallLog.countOf("TreasureEntryQmlModel", "grab"), 1)
    }

    function test_redPacketColours_data() {
        return [
            { tag: "room", world: false, countDown: "#ffe389", badge: "#fe405a", bottom: 7 },
            { tag: "world", world: true, countDown: "#8f4302", badge: "#8f4302", bottom: 4 }
        ]
    }

    function test_redPacketColours(data) {
        redPacketEntryQmlModel.isWorld = data.world
        var entry = createTemporaryObject(redPacket, testCase.parent)
        var countDown = child(entry, "countDown")
        compare(String(countDown.color), data.countDown)
        compare(countDown.anchors.bottomMargin, data.bottom)
        compare(String(child(entry, "countBadge").color), data.badge)
        mouseClick(child(entry, "clickArea"))
        compare(fakeCallLog.countOf("redPacketEntryQmlModel", "onRedPacketEntryClicked"), 1)
    }
}
