import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Effect"

// The six entry banners and the two page-wide banners: their timing, how a
// start during a run is taken, one report per run, the diamond banner's room
// change and looks, the icon row's width and the announcement's width.
TestCase {
    id: testCase

    name: "EntryBanners"
    when: windowShown

    Component { id: noble; NobleEnterEffect { width: 400 } }
    Component { id: diamond; DiamondEnterEffect { width: 400 } }
    Component { id: cp; CpEnterEffect { width: 400 } }
    Component { id: personal; PersonalEnterEffect { width: 400 } }
    Component { id: listOne; ListOneEnterEffect { width: 400 } }
    Component { id: goldGuard; GoldGuardEnterEffect { width: 400 } }
    Component { id: announcement; AnnouncementItem { width: 900 } }
    Component { id: worldRedPacket; WorldRedPacket { width: 900 } }
    Component { id: iconList; EffectIconList {} }

    ListModel {
        id: icons
    }

    // The six by kind: the object, the hold and whether a start during a run
    // starts it over.
    function kinds() {
        return [
            { tag: "noble", component: noble, model: NobleEffectQmlModel, hold: 2000, restarts: true },
            { tag: "diamond", component: diamond, model: DiamondLvlQmlModel, hold: 3000, restarts: true },
            { tag: "personal", component: personal, model: PersonalEnterEffectQmlModel, hold: 1000, restarts: true },
            { tag: "cp", component: cp, model: CpEnterEffectQmlModel, hold: 1000, restarts: false },
            { tag: "rank No. 1", component: listOne, model: ListOneEffectQmlModel, hold: 1000, restarts: false },
            { tag: "gold guard", component: goldGuard, model: GoldguardEffectQmlModel, hold: 1000, restarts: false }
        ]
    }

    function init() {
        fakeCallLog.clear()
        NobleEffectQmlModel.animatorDuration = 2000
        NobleEffectQmlModel.userV2 = false
        DiamondLvlQmlModel.effecttype = 0
        AnnouncementQmlModel.announText = "今晚八点开播"
    }

    function child(parentItem, name) {
        var found = findChild(parentItem, name)
        verify(found !== null, name)
        return found
    }

    function reports(model) {
        return fakeCallLog.countOf(model === NobleEffectQmlModel ? "NobleEffectQmlModel"
                                   : model === DiamondLvlQmlModel ? "DiamondLvlQmlModel"
                                   : model === PersonalEnterEffectQmlModel ? "PersonalEnterEffectQmlModel"
                                   : model === CpEnterEffectQmlModel ? "CpEnterEffectQmlModel"
                                   : model === ListOneEffectQmlModel ? "ListOneEffectQmlModel"
                                   : "GoldguardEffectQmlModel", "OnAnimatorFinished")
    }

    // Moves a run past its hold without waiting it out.
    function endHold(hold) {
        verify(hold.running)
        hold.stop()
        hold.triggered()
    }

    function test_timing_data() {
        return kinds()
    }

    function test_timing(data) {
        var effect = createTemporaryObject(data.component, testCase.parent)
        compare(child(effect, "banner").visible, false)
        var flyIn = child(effect, "flyIn")
        compare(flyIn.duration, 500)
        compare(flyIn.from, 400)
        compare(flyIn.to, 0)
        compare(flyIn.easing.type, Easing.InQuint)
        var fadeIn = child(effect, "fadeIn")
        compare(fadeIn.duration, 500)
        compare(fadeIn.easing.type, Easing.InQuad)
        var out = child(effect, "outAnimation")
        compare(out.duration, 500)
        compare(out.property, "opacity")
        compare(out.to, 0)
        compare(out.easing.type, Easing.InQuad)
        compare(child(effect, "hold").interval, data.hold)
    }

    // One run, stepped through its phases: shown, held, faded, hidden, one report.
    function test_oneRunOneReport_data() {
        return kinds()
    }

    function test_oneRunOneReport(data) {
        var effect = createTemporaryObject(data.component, testCase.parent)
        var banner = child(effect, "banner")
        var inAnimation = child(effect, "inAnimation")
        var hold = child(effect, "hold")
        var out = child(effect, "outAnimation")
        data.model.sigStartAnimator()
        verify(banner.visible)
        verify(inAnimation.running)
        inAnimation.complete()
        compare(banner.x, 0)
        compare(banner.opacity, 1)
        endHold(hold)
        verify(out.running)
        out.complete()
        compare(banner.visible, false)
        compare(reports(data.model), 1)
        wait(50)
        compare(reports(data.model), 1)
    }

    function test_startDuringRun_data() {
        return kinds()
    }

    // Noble, diamond and personal banners fly in again; the others let the
    // run on show finish. Either way the run reports once.
    function test_startDuringRun(data) {
        var effect = createTemporaryObject(data.component, testCase.parent)
        var banner = child(effect, "banner")
        var inAnimation = child(effect, "inAnimation")
        var hold = child(effect, "hold")
        var out = child(effect, "outAnimation")
        data.model.sigStartAnimator()
        tryVerify(function() { return banner.opacity > 0.5 }, 20000)
        data.model.sigStartAnimator()
        if (data.restarts)
            verify(banner.opacity < 0.5, "flies in again from the edge")
        else
            verify(banner.opacity > 0.5, "the run goes on")
        inAnimation.complete()
        verify(hold.running)
        // During the hold too.
        data.model.sigStartAnimator()
        compare(hold.running, !data.restarts)
        compare(inAnimation.running, data.restarts)
        if (data.restarts)
            inAnimation.complete()
        endHold(hold)
        out.complete()
        compare(banner.visible, false)
        compare(reports(data.model), 1)
    }

    function test_nobleWithoutHoldFadesRightAfterFlyingIn() {
        NobleEffectQmlModel.animatorDuration = 0
        var effect = createTemporaryObject(noble, testCase.parent)
        var banner = child(effect, "banner")
        NobleEffectQmlModel.sigStartAnimator()
        tryCompare(fakeCallLog, "count", 1, 20000)
        compare(reports(NobleEffectQmlModel), 1)
        compare(banner.visible, false)
    }

    function test_diamondRoomUpdateEndsTheRunSilently_data() {
        return [
            { tag: "flying in", phase: "in" },
            { tag: "holding", phase: "hold" },
            { tag: "fading out", phase: "out" }
        ]
    }

    function test_diamondRoomUpdateEndsTheRunSilently(data) {
        var effect = createTemporaryObject(diamond, testCase.parent)
        var banner = child(effect, "banner")
        var inAnimation = child(effect, "inAnimation")
        var hold = child(effect, "hold")
        var out = child(effect, "outAnimation")
        DiamondLvlQmlModel.sigStartAnimator()
        if (data.phase !== "in")
            inAnimation.complete()
        if (data.phase === "out")
            endHold(hold)
        mainView.roomUpdate()
        compare(banner.visible, false)
        compare(inAnimation.running, false)
        compare(hold.running, false)
        compare(out.running, false)
        wait(600)
        compare(reports(DiamondLvlQmlModel), 0)
    }

    function test_diamondLooks_data() {
        return [
            { tag: "14: the super frame", type: 14, isSuper: true },
            { tag: "13: violet", type: 13, isSuper: false, color: "#5a5acc", border: "#8591ff" },
            { tag: "12: blue", type: 12, isSuper: false, color: "#3e76ad", border: "#4b8fd1" }
        ]
    }

    function test_diamondLooks(data) {
        var effect = createTemporaryObject(diamond, testCase.parent)
        DiamondLvlQmlModel.effecttype = data.type
        DiamondLvlQmlModel.sigStartAnimator()
        var superLook = child(effect, "superLook")
        var normalLook = child(effect, "normalLook")
        compare(superLook.visible, data.isSuper)
        compare(normalLook.visible, !data.isSuper)
        if (data.isSuper) {
            compare(String(superLook.source), "qrc:/resource/chatroom/effect/pic_approach_31grade.png")
            compare(superLook.border.left, 124)
            compare(superLook.border.right, 12)
        } else {
            compare(String(normalLook.color), data.color)
            compare(String(normalLook.border.color), data.border)
        }
        // The look stays the run's own when the level changes meanwhile.
        DiamondLvlQmlModel.effecttype = data.type === 14 ? 0 : 14
        compare(superLook.visible, data.isSuper)
    }

    function test_bannerWidthAddsUpItsParts_data() {
        return [
            { tag: "diamond", component: diamond, before: 8, after: 12 },
            { tag: "personal", component: personal, before: 12, after: 4 + 36 },
            { tag: "rank No. 1", component: listOne, before: 8, after: 36 },
            { tag: "gold guard", component: goldGuard, before: 8, after: 12 }
        ]
    }

    function test_bannerWidthAddsUpItsParts(data) {
        var effect = createTemporaryObject(data.component, testCase.parent)
        var name = child(effect, "name")
        var tail = child(effect, "tail")
        var iconRow = child(effect, "icons")
        verify(name.contentWidth > 0)
        verify(iconRow.mainWidth > 0)
        compare(child(effect, "banner").width,
                data.before + iconRow.mainWidth + 4 + name.contentWidth + 4 + tail.contentWidth + data.after)
    }

    function test_iconRow_data() {
        return [
            { tag: "diamond level and medal", rows: [4, 1], width: 52 + 1 + 32 },
            { tag: "badges", rows: [2, 3], width: 15 + 1 + 15 },
            { tag: "noble", rows: [5], width: 15 },
            { tag: "empty", rows: [], width: 0 }
        ]
    }

    function test_iconRow(data) {
        icons.clear()
        for (var i = 0; i < data.rows.length; ++i)
            icons.append({ iconType: data.rows[i], iconUrl: "qrc:/host/sample/diamond_level.png", superKindNo: 0 })
        var row = createTemporaryObject(iconList, testCase.parent, { iconModel: icons })
        tryCompare(row, "mainWidth", data.width)
    }

    // An image 200 wide stands for a text 200 wide.
    function test_announcementIsATimeAndAHalfItsText() {
        AnnouncementQmlModel.announText = "<img src=\"qrc:/host/sample/avatar.png\" width=\"200\" height=\"12\">"
        var item = createTemporaryObject(announcement, testCase.parent)
        var text = child(item, "text")
        tryCompare(text, "contentWidth", 200)
        compare(child(item, "banner").width, 260)
    }

    function test_pageWideBanners_data() {
        return [
            { tag: "announcement", component: announcement, name: "AnnouncementQmlModel",
              start: function() { AnnouncementQmlModel.sigStartAnimation() } },
            { tag: "world red packet", component: worldRedPacket, name: "WorldRedPacketQmlModel",
              start: function() { WorldRedPacketQmlModel.sigStartAnimator() } }
        ]
    }

    // One pass of 12000 ms; a start during a pass starts it over and the
    // pass ends once.
    function test_pageWideBanners(data) {
        var item = createTemporaryObject(data.component, testCase.parent)
        var banner = child(item, "banner")
        var pass = child(item, "pass")
        compare(banner.visible, false)
        data.start()
        verify(banner.visible)
        verify(pass.running)
        wait(100)
        data.start()
        verify(pass.running)
        pass.complete()
        compare(fakeCallLog.countOf(data.name, "OnAnimatorFinished"), 1)
        compare(banner.x, -banner.width)
        wait(50)
        compare(fakeCallLog.countOf(data.name, "OnAnimatorFinished"), 1)
    }

    function test_passTiming() {
        var item = createTemporaryObject(announcement, testCase.parent)
        var pass = child(item, "pass")
        compare(pass.duration, 12000)
        compare(pass.from, 900 + 50)
        compare(pass.easing.type, Easing.Linear)
        var packet = createTemporaryObject(worldRedPacket, testCase.parent)
        var cross = child(packet, "cross")
        compare(cross.duration, 12000)
        compare(cross.from, 900)
        compare(cross.easing.type, Easing.OutInCubic)
        compare(child(packet, "fadeIn").duration, 6000)
        compare(child(packet, "fadeIn").easing.type, Easing.InCubic)
        compare(child(packet, "fadeOut").duration, 6000)
        compare(child(packet, "fadeOut").easing.type, Easing.InCubic)
    }
}
