import QtQuick 2.12
import QtTest 1.12
import "qrc:/host/fakes/seat"
import "qrc:/qml/ChatRoom/LeftArea/SeatArea"

// One seat: the view its UI kind loads, what it shows in each state, the
// animation over it, and its clicks reported to its model in screen coordinates.
TestCase {
    id: testCase

    name: "Seats"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: seatModelComponent

        SeatModel {
        }
    }

    Component {
        id: seatLoaderComponent

        SeatLoader {
            x: 30
            y: 40
        }
    }

    property var sampleSeats

    function initTestCase() {
        sampleSeats = templateModel.seatModels
    }

    function init() {
        fakeCallLog.clear()
        templateModel.seatModels = sampleSeats
    }

    // A seat of the template model with the given members, and its loader.
    function createSeat(members) {
        var model = createTemporaryObject(seatModelComponent, testCase, members)
        templateModel.seatModels = [model]
        var loader = createTemporaryObject(seatLoaderComponent, testCase.parent, { seatModel: model })
        verify(loader !== null)
        tryCompare(loader, "status", Loader.Ready, 20000)
        return loader
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function test_seatView_data() {
        var folder = "qrc:/qml/ChatRoom/LeftArea/SeatArea/"
        return [
            { tag: "0 ordinary", seatUI: 0, file: folder + "BaseSeat.qml", empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "5 unlisted", seatUI: 5, file: folder + "BaseSeat.qml", empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "1 unlisted", seatUI: 1, file: folder + "BaseSeat.qml", empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "7 boss", seatUI: 7, file: folder + "BossSeat.qml", empty: "qrc:/resource/seat/boss_seat.png" },
            { tag: "2 blind date", seatUI: 2, file: folder + "BlindDateSeat.qml", empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "3 blind date", seatUI: 3, file: folder + "BlindDateSeat.qml", empty: "qrc:/resource/seat/empty_seat_r54.png" }
        ]
    }

    function test_seatView(data) {
        var loader = createSeat({ seatUI: data.seatUI })
        compare(loader.seatType, data.seatUI)
        compare(String(loader.source), data.file)
        compare(loader.emptySeatImage, data.empty)
        if (data.seatUI === 2 || data.seatUI === 3)
            return
        compare(child(loader.item, "avatar").avaImageSource, data.empty)
        compare(loader.item.width, 92)
        compare(loader.item.height, 92)
    }

    function test_seatViewFollowsKind() {
        var loader = createSeat({ seatUI: 0 })
        loader.seatModel.seatUI = 7
        tryCompare(loader, "source", "qrc:/qml/ChatRoom/LeftArea/SeatArea/BossSeat.qml")
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(child(loader.item, "avatar").avaImageSource, "qrc:/resource/seat/boss_seat.png")
    }

    function test_seatLook_data() {
        return [
            { tag: "empty", state: 0, picture: "qrc:/resource/seat/empty_seat_r54.png", name: "点击上麦", colour: "#80ffffff" },
            { tag: "taken", state: 1, picture: "qrc:/host/sample/user_star.png", name: "星星", colour: "#ffffff" },
            { tag: "locked", state: 2, picture: "qrc:/resource/seat/locked_seat_r54.png", name: "点击上麦", colour: "#80ffffff" }
        ]
    }

    function test_seatLook(data) {
        var loader = createSeat({ seatState: data.state, avaImage: "qrc:/host/sample/user_star.png",
                                  seatNick: "星星", seatEmptyDesc: "点击上麦", seatNo: "3" })
        var seat = loader.item
        compare(child(seat, "avatar").avaImageSource, data.picture)
        var name = child(seat, "seatName")
        var number = child(seat, "seatNo")
        compare(name.text, data.name)
        compare(String(name.color), data.colour)
        compare(number.text, "3")
        compare(String(number.color), data.colour)
    }

    function test_seatMarks_data() {
        return [
            { tag: "muted", member: "seatMute", view: "muteMark" },
            { tag: "speaking", member: "waveVisible", view: "voiceWave" },
            { tag: "offline", member: "isOffline", view: "offlineVeil" },
            { tag: "honoured", member: "honerVisible", view: "honour" }
        ]
    }

    function test_seatMarks(data) {
        var loader = createSeat({ seatState: 1 })
        var mark = child(loader.item, data.view)
        compare(mark.visible, false)
        loader.seatModel[data.member] = true
        compare(mark.visible, true)
        if (data.view === "voiceWave")
            compare(mark.playing, true)
        loader.seatModel[data.member] = false
        compare(mark.visible, false)
    }

    function test_seatPictures() {
        var loader = createSeat({ seatState: 1, voiceWave: "qrc:/host/sample/live_stage.png",
                                  seatBorder: "qrc:/host/sample/guard_tag.png",
                                  seatIdentify: "qrc:/host/sample/diamond_level.png",
                                  honorImg: "qrc:/host/sample/noble_icon.png" })
        var seat = loader.item
        compare(child(seat, "voiceWave").cacheSource, "qrc:/host/sample/live_stage.png")
        compare(child(seat, "voiceWave").suffix, ".apng")
        compare(child(seat, "seatBorder").cacheSource, "qrc:/host/sample/guard_tag.png")
        compare(child(seat, "seatIdentify").cacheSource, "qrc:/host/sample/diamond_level.png")
        compare(child(seat, "seatIdentify").width, 52 * 1.4)
        compare(child(seat, "honour").cacheSource, "qrc:/host/sample/noble_icon.png")
    }

    function test_seatNumberHiddenWhenEmpty() {
        var loader = createSeat({ seatNo: "" })
        compare(child(loader.item, "seatNo").visible, false)
        loader.seatModel.seatNo = "8"
        compare(child(loader.item, "seatNo").visible, true)
    }

    function test_nameWidth_data() {
        return [
            { tag: "short", nick: "星星", elided: false },
            { tag: "long", nick: "一个特别特别特别特别长的昵称", elided: true }
        ]
    }

    function test_nameWidth(data) {
        var loader = createSeat({ seatState: 1, seatNick: data.nick })
        var name = child(loader.item, "seatName")
        compare(name.truncated, data.elided)
        if (data.elided)
            compare(name.width, 85)
        else
            compare(name.width, name.implicitWidth)
        verify(name.width <= 85)
    }

    function test_animationOverSeat() {
        var loader = createSeat({ animateUrl: "qrc:/host/sample/live_stage.png" })
        var animation = child(loader, "seatAnimation")
        compare(animation.visible, false)
        loader.seatModel.isPlay = true
        compare(animation.visible, true)
        compare(animation.cacheSource, "qrc:/host/sample/live_stage.png")
        compare(animation.width, 63)
        compare(animation.z, 1)
    }

    function test_bossCountDown() {
        var loader = createSeat({ seatUI: 7, countDownText: "02:59" })
        var countDown = child(loader.item, "countDown")
        compare(countDown.visible, false)
        loader.seatModel.countDownVisible = true
        compare(countDown.visible, true)
        compare(countDown.text, "02:59")
    }

    function test_clicks_data() {
        return [
            { tag: "left on the avatar", button: Qt.LeftButton, x: 46, y: 40, method: "onSeatClicked", other: "onSeatRightClicked" },
            { tag: "left on the name", button: Qt.LeftButton, x: 46, y: 80, method: "onSeatClicked", other: "onSeatRightClicked" },
            { tag: "right on the avatar", button: Qt.RightButton, x: 46, y: 40, method: "onSeatRightClicked", other: "onSeatClicked" },
            { tag: "right at a corner", button: Qt.RightButton, x: 2, y: 3, method: "onSeatRightClicked", other: "onSeatClicked" }
        ]
    }

    function test_clicks(data) {
        var loader = createSeat({ seatUI: 0, seatState: 1 })
        var seat = loader.item
        waitForRendering(seat)
        mouseClick(seat, data.x, data.y, data.button)
        var expected = seat.mapToGlobal(data.x, data.y)
        verify(expected.x !== data.x && expected.y !== data.y, "the seat is away from the screen's corner")
        compare(fakeCallLog.lastArgs("templateModel.seatModels[0]", data.method), [expected.x, expected.y])
        compare(fakeCallLog.countOf("templateModel.seatModels[0]", data.method), 1)
        compare(fakeCallLog.countOf("templateModel.seatModels[0]", data.other), 0)
    }

    function test_loaderWithoutModelShowsAnEmptySeat() {
        var loader = createTemporaryObject(seatLoaderComponent, testCase.parent)
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(String(loader.source), "qrc:/qml/ChatRoom/LeftArea/SeatArea/BaseSeat.qml")
        compare(child(loader.item, "avatar").avaImageSource, "qrc:/resource/seat/empty_seat_r54.png")
        waitForRendering(loader.item)
        mouseClick(loader.item)
        mouseClick(loader.item, 46, 46, Qt.RightButton)
        compare(fakeCallLog.count, 0)
    }

    function test_deletedSeatObjectShowsAnEmptySeat() {
        var model = seatModelComponent.createObject(null, { seatUI: 7, seatState: 1, seatNick: "星星",
                                                            countDownVisible: true, isPlay: true })
        templateModel.seatModels = [model]
        var loader = createTemporaryObject(seatLoaderComponent, testCase.parent, { seatModel: model })
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(String(loader.source), "qrc:/qml/ChatRoom/LeftArea/SeatArea/BossSeat.qml")
        model.destroy()
        tryCompare(loader, "seatModel", null)
        tryCompare(loader, "source", "qrc:/qml/ChatRoom/LeftArea/SeatArea/BaseSeat.qml")
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(child(loader.item, "avatar").avaImageSource, "qrc:/resource/seat/empty_seat_r54.png")
        compare(child(loader.item, "seatName").text, "")
        compare(child(loader, "seatAnimation").visible, false)
        mouseClick(loader.item)
        compare(fakeCallLog.count, 0)
    }
}
