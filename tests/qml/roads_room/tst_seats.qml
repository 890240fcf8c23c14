import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The seat roads: a click on an empty seat, "上麦" and "上老板位" seat the
// user and the seat shows them (the up-seat buttons give way to "下麦",
// the seat shows the user's muted microphone); "下麦" gives the seat back; a
// taken seat's card lies outside the client and says so; the radio room's
// locked guard seat takes the host's guards only.
TestCase {
    id: testCase

    name: "SeatRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    SignalSpy {
        id: upSeat
        target: templateModel
        signalName: "selfUpSeat"
    }

    property var seats: []

    function initTestCase() {
        for (var i = 0; i < templateModel.seatModels.length; ++i) {
            var seat = templateModel.seatModels[i]
            seats.push({ seatState: seat.seatState, avaImage: seat.avaImage, seatNick: seat.seatNick,
                         seatMute: seat.seatMute })
        }
    }

    function init() {
        for (var i = 0; i < seats.length; ++i) {
            templateModel.seatModels[i].seatState = seats[i].seatState
            templateModel.seatModels[i].avaImage = seats[i].avaImage
            templateModel.seatModels[i].seatNick = seats[i].seatNick
        }
        RoomToolBarQmlModel.downSeatVisible = false
        RoomToolBarQmlModel.upSeatVisible = true
        RoomToolBarQmlModel.micMute = false
        for (var j = 0; j < seats.length; ++j)
            templateModel.seatModels[j].seatMute = seats[j].seatMute
        mainView.chatRoomVisible = true
        toasts.clear()
        upSeat.clear()
        fakeCallLog.clear()
    }

    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        tryVerify(function() { return Road.inputRowReady(page) }, 20000, "the input row")
        return page
    }

    // The seat view of seat index.
    function seatView(page, index) {
        var areas = Road.allNamed(page, "seatMouseArea")
        for (var i = 0; i < areas.length; ++i) {
            if (areas[i].parent.parent.seatModel === templateModel.seatModels[index])
                return areas[i].parent
        }
        return null
    }

    function seatName(page, index) {
        return Road.allNamed(seatView(page, index), "seatName")[0].text
    }

    // The radio room's guest seat (1) is empty.
    function test_clickOnAnEmptySeatSeatsTheUser() {
        var page = createPage()
        var guest = seatView(page, 1)
        verify(guest !== null)
        tryVerify(function() { return Road.settled(testCase, guest, page) }, 20000)
        mouseClick(guest)
        compare(fakeCallLog.countOf("templateModel.seatModels[1]", "onSeatClicked"), 1)
        compare(templateModel.seatModels[1].seatState, 1)
        compare(seatName(page, 1), mainView.userName)
        compare(upSeat.count, 1)
        // The leave-seat button now shows; it gives the seat back.
        var down = null
        tryVerify(function() { return Road.settled(testCase, down = Road.visibleWithText(page, "下麦"), page) }, 20000)
        mouseClick(down)
        compare(templateModel.seatModels[1].seatState, 0)
        compare(seatName(page, 1), templateModel.seatModels[1].seatEmptyDesc)
    }

    function test_upSeatButtonsSeatTheUser_data() {
        return [{ tag: "上麦" }, { tag: "上老板位" }]
    }

    function test_upSeatButtonsSeatTheUser(data) {
        var page = createPage()
        var button = null
        tryVerify(function() { return Road.settled(testCase, button = Road.visibleWithText(page, data.tag), page) }, 20000)
        mouseClick(button)
        compare(fakeCallLog.countOf("RoomToolBarQmlModel", "onUpSeatClicked"), 1)
        // The radio room's only free seat is the guest's (it has no boss seat).
        compare(templateModel.seatModels[1].seatState, 1)
        compare(seatName(page, 1), mainView.userName)
        compare(toasts.count, 0)
    }

    function test_noFreeSeatSaysSo() {
        var page = createPage()
        templateModel.seatModels[1].seatState = 2
        var button = null
        tryVerify(function() { return Road.settled(testCase, button = Road.visibleWithText(page, "上麦"), page) }, 20000)
        mouseClick(button)
        compare(toasts.count, 1)
    }

    function test_takenSeatIsNotSilent_data() {
        return [{ tag: "left button", button: Qt.LeftButton, method: "onSeatClicked" },
                { tag: "right button", button: Qt.RightButton, method: "onSeatRightClicked" }]
    }

    function test_takenSeatIsNotSilent(data) {
        var page = createPage()
        var host = seatView(page, 0)
        tryVerify(function() { return Road.settled(testCase, host, page) }, 20000)
        mouseClick(host, host.width / 2, host.height / 2, data.button)
        compare(fakeCallLog.countOf("templateModel.seatModels[0]", data.method), 1)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "该功能在此处不可用")
        compare(templateModel.seatModels[0].seatNick, seats[0].seatNick)
    }

    // The second guard seat (3) is locked; the sample user guards the host
    // on the host seat (their medal of that host).
    function test_guardSeatIsTheGuards_data() {
        return [{ tag: "a guard of the host", guard: true },
                { tag: "no guard of the host", guard: false }]
    }

    function test_guardSeatIsTheGuards(data) {
        var medals = guardLogicHandler.guardTagList
        var hostMedal = -1
        for (var i = 0; i < medals.count; ++i) {
            if (medals.get(i).isCurrentHostTag)
                hostMedal = i
        }
        verify(hostMedal >= 0)
        if (!data.guard)
            medals.setProperty(hostMedal, "isCurrentHostTag", false)
        var page = createPage()
        var seat = seatView(page, 3)
        verify(seat !== null)
        compare(templateModel.seatModels[3].seatState, 2)
        tryVerify(function() { return Road.settled(testCase, seat, page) }, 20000)
        mouseClick(seat)
        medals.setProperty(hostMedal, "isCurrentHostTag", true)
        compare(fakeCallLog.countOf("templateModel.seatModels[3]", "onSeatClicked"), 1)
        if (data.guard) {
            compare(templateModel.seatModels[3].seatState, 1)
            compare(seatName(page, 3), mainView.userName)
            compare(toasts.count, 0)
            var down = null
            tryVerify(function() { return Road.settled(testCase, down = Road.visibleWithText(page, "下麦"), page) }, 20000)
            mouseClick(down)
            compare(templateModel.seatModels[3].seatState, 0)
        } else {
            compare(templateModel.seatModels[3].seatState, 2)
            compare(toasts.count, 1)
            compare(toasts.signalArguments[0][0], "守护主播才可坐上守护位")
        }
    }

    function muteMark(page, index) {
        return Road.allNamed(seatView(page, index), "muteMark")[0]
    }

    // While seated the tool bar offers "下麦" and no up-seat button; the
    // microphone's mute shows on the user's seat, muted before or after
    // sitting down; leaving brings the up-seat buttons back.
    function test_seatedUserSeesTheirSeatsState_data() {
        return [{ tag: "muted while seated", muteFirst: false },
                { tag: "muted before sitting down", muteFirst: true }]
    }

    function test_seatedUserSeesTheirSeatsState(data) {
        var page = createPage()
        var mic = null
        tryVerify(function() { return Road.settled(testCase, mic = Road.visibleNamed(page, "micBtn"), page) })
        if (data.muteFirst) {
            mouseClick(mic)
            compare(RoomToolBarQmlModel.micMute, true)
        }
        var up = null
        tryVerify(function() { return Road.settled(testCase, up = Road.visibleWithText(page, "上麦"), page) })
        mouseClick(up)
        compare(templateModel.seatModels[1].seatState, 1)
        tryVerify(function() { return Road.visibleWithText(page, "上麦") === null })
        verify(Road.visibleWithText(page, "上老板位") === null)
        verify(Road.shown(Road.allNamed(page, "downSeatBtn")[0]))
        if (!data.muteFirst) {
            verify(!Road.shown(muteMark(page, 1)))
            mouseClick(mic)
        }
        tryVerify(function() { return Road.shown(muteMark(page, 1)) })
        // Opening the microphone again takes the mark away.
        mouseClick(mic)
        compare(RoomToolBarQmlModel.micMute, false)
        tryVerify(function() { return !Road.shown(muteMark(page, 1)) })
        // The other seats keep their own state (the first guard seat is muted).
        compare(templateModel.seatModels[2].seatMute, seats[2].seatMute)

        var down = null
        tryVerify(function() { return Road.settled(testCase, down = Road.visibleWithText(page, "下麦"), page) })
        mouseClick(down)
        tryVerify(function() { return Road.visibleWithText(page, "上麦") !== null })
        verify(!Road.shown(Road.allNamed(page, "downSeatBtn")[0]))
    }
}
