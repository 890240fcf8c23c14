import QtQuick 2.12
import QtTest 1.12
import "qrc:/host/fakes/seat"
import "qrc:/qml/ChatRoom/LeftArea/SeatArea"

// The blind-date templates: their seats and sizes, the host's step buttons
// and what they call, the three step pills, the PK bar coming and going with
// PK mode, and the guest seat's veil, badge and marks.
TestCase {
    id: testCase

    name: "BlindDate"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: seatModelComponent

        SeatModel {
        }
    }

    Component {
        id: templateLoader

        Loader {
        }
    }

    Component {
        id: topHalfComponent

        Item {
            property alias topHalf: topHalf

            width: 425
            height: 300

            BlindTopHalf {
                id: topHalf
            }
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
        templateModel.isPKModel = false
        templateModel.isCurrentHost = true
        templateModel.resetBtnVisible = false
        templateModel.nextStepBtnVisible = false
        templateModel.nextStepBtnText = "下一步"
        templateModel.blindPKStep = 0
        templateModel.startPKEnabled = false
        templateModel.currentStep = 0
        templateModel.selectText = "选择心动"
    }

    // count seat objects, seat i taken by "seat i".
    function makeSeats(count, members) {
        var seats = []
        for (var i = 0; i < count; ++i) {
            var values = { seatUI: i === 0 ? 0 : 2, seatState: 1, seatNick: "seat " + i }
            for (var m in members)
                values[m] = members[m]
            seats.push(createTemporaryObject(seatModelComponent, testCase, values))
        }
        templateModel.seatModels = seats
        return seats
    }

    function createTemplate(name) {
        var loader = createTemporaryObject(templateLoader, testCase.parent,
                                           { source: "qrc:/qml/ChatRoom/LeftArea/SeatArea/" + name + ".qml" })
        verify(loader !== null)
        tryCompare(loader, "status", Loader.Ready, 20000)
        return loader.item
    }

    function createTopHalf() {
        var holder = createTemporaryObject(topHalfComponent, testCase.parent)
        verify(holder !== null)
        return holder.topHalf
    }

    function createSeat(members) {
        var model = createTemporaryObject(seatModelComponent, testCase, members)
        templateModel.seatModels = [model]
        var loader = createTemporaryObject(seatLoaderComponent, testCase.parent, { seatModel: model })
        verify(loader !== null)
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(String(loader.source), "qrc:/qml/ChatRoom/LeftArea/SeatArea/BlindDateSeat.qml")
        return loader
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // The seat loaders directly under a row, in their order.
    function rowSeats(row) {
        var seats = []
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].seatType !== undefined)
                seats.push(row.children[i])
        }
        return seats
    }

    function test_template_data() {
        return [
            { tag: "four guests", name: "Temp1To4Blind", height: 124 + 92, pkHeight: 190 + 92, rows: [[1, 2, 3, 4]] },
            { tag: "eight guests", name: "Temp1To8Blind", height: 124 + 188, pkHeight: 190 + 188,
              rows: [[1, 2, 3, 4], [5, 6, 7, 8]] }
        ]
    }

    function test_template(data) {
        var seats = makeSeats(9)
        var template = createTemplate(data.name)
        compare(template.width, 425)
        compare(template.height, data.height)
        compare(child(template, "hostSeat").seatModel, seats[0])
        for (var r = 0; r < data.rows.length; ++r) {
            var row = child(template, "guestRow" + (r + 1))
            var loaders = rowSeats(row)
            compare(loaders.length, data.rows[r].length)
            for (var i = 0; i < loaders.length; ++i) {
                compare(loaders[i].seatModel, seats[data.rows[r][i]])
                tryCompare(loaders[i], "status", Loader.Ready, 20000)
                compare(String(loaders[i].source), "qrc:/qml/ChatRoom/LeftArea/SeatArea/BlindDateSeat.qml")
            }
            compare(row.width, 4 * 92 + 3 * 8)
            fuzzyCompare(row.x, (425 - row.width) / 2, 0.5)
        }
        templateModel.isPKModel = true
        tryCompare(template, "height", data.pkHeight)
        templateModel.isPKModel = false
        compare(template.height, data.height)
    }

    // The room logic may hand over fewer seat objects than the template lays out.
    function test_templateWithoutSeatObjects_data() {
        return [
            { tag: "four guests", name: "Temp1To4Blind" },
            { tag: "eight guests", name: "Temp1To8Blind" }
        ]
    }

    function test_templateWithoutSeatObjects(data) {
        templateModel.seatModels = []
        var template = createTemplate(data.name)
        var seat = rowSeats(child(template, "guestRow1"))[0]
        tryCompare(seat, "status", Loader.Ready, 20000)
        compare(child(seat.item, "avatar").avaImageSource, "qrc:/resource/seat/empty_seat_r54.png")
        waitForRendering(template)
        mouseClick(seat.item)
        compare(fakeCallLog.count, 0)
    }

    // Which host buttons show (by object name) and what a click on each calls.
    function test_hostButtons_data() {
        return [
            { tag: "not the host", host: false, reset: true, next: true, pk: true, step: 0, enabled: true, shown: {} },
            { tag: "not the host, duel", host: false, reset: true, next: true, pk: true, step: 1, enabled: true, shown: {} },
            { tag: "no buttons asked", host: true, reset: false, next: false, pk: false, step: 0, enabled: true, shown: {} },
            { tag: "reset and next step", host: true, reset: true, next: true, pk: false, step: 0, enabled: true,
              shown: { resetButton: "onReset", nextStepButton: "onNextStep" } },
            { tag: "duel not ready", host: true, reset: false, next: false, pk: true, step: 0, enabled: false,
              shown: { startPKDisabledButton: "" } },
            { tag: "duel ready", host: true, reset: true, next: false, pk: true, step: 0, enabled: true,
              shown: { resetButton: "onReset", startPKButton: "onStartPK" } },
            { tag: "duel running", host: true, reset: false, next: false, pk: true, step: 1, enabled: true,
              shown: { stopButton: "stopBlindPK" } },
            { tag: "punishment", host: true, reset: false, next: false, pk: true, step: 2, enabled: false,
              shown: { stopButton: "stopPKPunish" } },
            { tag: "later punishment step", host: true, reset: false, next: false, pk: true, step: 5, enabled: false,
              shown: { stopButton: "stopPKPunish" } },
            { tag: "duel steps outside PK mode", host: true, reset: false, next: false, pk: false, step: 1, enabled: true,
              shown: {} }
        ]
    }

    function test_hostButtons(data) {
        templateModel.isCurrentHost = data.host
        templateModel.resetBtnVisible = data.reset
        templateModel.nextStepBtnVisible = data.next
        templateModel.isPKModel = data.pk
        templateModel.blindPKStep = data.step
        templateModel.startPKEnabled = data.enabled
        var topHalf = createTopHalf()
        waitForRendering(topHalf)
        var names = ["resetButton", "nextStepButton", "startPKDisabledButton", "startPKButton", "stopButton"]
        for (var i = 0; i < names.length; ++i) {
            var button = child(topHalf, names[i])
            var expected = data.shown[names[i]] !== undefined
            compare(button.visible, expected, names[i])
            if (!expected)
                continue
            compare(button.width, 72)
            compare(button.height, 32)
            compare(button.y, 30)
            compare(button.x, names[i] === "resetButton" ? 83 : 271)
            fakeCallLog.clear()
            mouseClick(button)
            if (data.shown[names[i]] === "") {
                compare(fakeCallLog.count, 0, names[i] + " calls nothing")
            } else {
                compare(fakeCallLog.count, 1, names[i])
                compare(fakeCallLog.countOf("templateModel", data.shown[names[i]]), 1, names[i])
            }
        }
    }

    function test_buttonTexts_data() {
        return [
            { tag: "next step", button: "nextStepButton", step: 0, text: "开始选择" },
            { tag: "start", button: "startPKButton", step: 0, text: "开启对决" },
            { tag: "start, disabled", button: "startPKDisabledButton", step: 0, text: "开启对决" },
            { tag: "end duel", button: "stopButton", step: 1, text: "结束对决" },
            { tag: "end punishment", button: "stopButton", step: 2, text: "结束惩罚" }
        ]
    }

    function test_buttonTexts(data) {
        templateModel.isPKModel = true
        templateModel.blindPKStep = data.step
        templateModel.nextStepBtnText = "开始选择"
        var button = child(createTopHalf(), data.button)
        compare(button.text, data.text)
        compare(button.font.pixelSize, 14)
        compare(button.radius, 16)
    }

    function test_steps_data() {
        var dim = { pill: "#1affffff", text: "#99ffffff" }
        var lit = { pill: "#fe3d9c", text: "#ffffff" }
        return [
            { tag: "preparation", current: 0, pk: 0, texts: ["准备环节", "选择心动", "公布心动"],
              widths: [72, 72, 72], looks: [lit, dim, dim] },
            { tag: "choosing", current: 1, pk: 0, texts: ["准备环节", "选择心动", "公布心动"],
              widths: [72, 116, 72], looks: [lit, lit, dim] },
            { tag: "reveal", current: 2, pk: 0, texts: ["准备环节", "选择心动", "公布心动"],
              widths: [72, 72, 72], looks: [lit, lit, lit] },
            { tag: "later reveal", current: 4, pk: 0, texts: ["准备环节", "选择心动", "公布心动"],
              widths: [72, 72, 72], looks: [lit, lit, lit] },
            { tag: "duel", current: 2, pk: 1, texts: ["准备环节", "选择心动", "心动对决"],
              widths: [72, 72, 72], looks: [lit, lit, lit] },
            { tag: "punishment", current: 2, pk: 3, texts: ["准备环节", "选择心动", "心动对决"],
              widths: [72, 72, 72], looks: [lit, lit, lit] },
            { tag: "duel step while preparing", current: 0, pk: 1, texts: ["准备环节", "选择心动", "心动对决"],
              widths: [72, 72, 72], looks: [lit, dim, dim] }
        ]
    }

    function test_steps(data) {
        templateModel.currentStep = data.current
        templateModel.blindPKStep = data.pk
        var topHalf = createTopHalf()
        for (var i = 0; i < 3; ++i) {
            var pill = child(topHalf, "stepPill" + i)
            var text = child(topHalf, "stepText" + i)
            compare(text.text, data.texts[i], "text " + i)
            compare(pill.width, data.widths[i], "width " + i)
            compare(pill.height, 20)
            compare(String(pill.color), data.looks[i].pill, "pill " + i)
            compare(String(text.color), data.looks[i].text, "text colour " + i)
            compare(text.font.pixelSize, 12)
        }
        var steps = child(topHalf, "steps")
        fuzzyCompare(steps.x, (topHalf.width - steps.width) / 2, 0.5)
        compare(steps.width, data.widths[0] + data.widths[1] + data.widths[2] + 2 * 40 + 4 * 4)
    }

    function test_pkBarComesAndGoes() {
        var topHalf = createTopHalf()
        var bar = child(topHalf, "pkProgress")
        compare(topHalf.height, 124)
        compare(bar.visible, false)
        templateModel.isPKModel = true
        compare(bar.asynchronous, true)
        tryCompare(bar, "status", Loader.Ready, 20000)
        compare(String(bar.source), "qrc:/qml/ChatRoom/LeftArea/SeatArea/BlindPkProgress.qml")
        compare(bar.visible, true)
        compare(topHalf.height, 190)
        compare(bar.item.width, 377)
        compare(bar.item.height, 66)
        fuzzyCompare(bar.x, (topHalf.width - 377) / 2, 0.5)
        compare(bar.y + bar.height, 190)
        templateModel.isPKModel = false
        compare(bar.item, null)
        compare(bar.visible, false)
        compare(topHalf.height, 124)
    }

    // Seat

    function test_seatVeil_data() {
        return [
            { tag: "none", state: 0, type: 0, colour: "#00000000", text: "", size: 10 },
            { tag: "chosen, male", state: 1, type: 0, colour: "#80718cff", text: "已选择", size: 10 },
            { tag: "chosen, female", state: 1, type: 1, colour: "#80ff6082", text: "已选择", size: 10 },
            { tag: "not choosable, male", state: 2, type: 0, colour: "#4d000000", text: "不可选", size: 10 },
            { tag: "not choosable, female", state: 2, type: 1, colour: "#4d000000", text: "不可选", size: 10 },
            { tag: "reveal", state: 3, type: 1, colour: "#4d000000", text: "公布", size: 14 }
        ]
    }

    function test_seatVeil(data) {
        var loader = createSeat({ seatUI: 2, seatState: 1, blindState: data.state, type: data.type })
        var veil = child(loader.item, "blindVeil")
        var text = child(loader.item, "blindText")
        compare(String(veil.color), data.colour)
        compare(veil.width, 52)
        compare(veil.radius, 26)
        compare(text.text, data.text)
        compare(text.font.pixelSize, data.size)
        compare(String(text.color), "#ffffff")
        verify(child(loader.item, "seatIdentify").z > veil.z)
        verify(child(loader.item, "charmBadge").z > veil.z)
        verify(child(loader.item, "muteMark").z > veil.z)
    }

    function test_seatVeilFollowsState() {
        var loader = createSeat({ seatUI: 3, blindState: 0 })
        var text = child(loader.item, "blindText")
        loader.seatModel.blindState = 3
        compare(text.text, "公布")
        compare(text.font.pixelSize, 14)
        loader.seatModel.blindState = 1
        compare(text.font.pixelSize, 10)
        compare(String(child(loader.item, "blindVeil").color), "#80718cff")
    }

    function test_seatMarks_data() {
        return [
            { tag: "charm badge", member: "charmVisible", view: "charmBadge" },
            { tag: "gold microphone", member: "goldMicVisible", view: "goldMic" },
            { tag: "choice mark", member: "selected", view: "selectedMark" },
            { tag: "crown", member: "crownVisible", view: "crown" },
            { tag: "muted", member: "seatMute", view: "muteMark" }
        ]
    }

    function test_seatMarks(data) {
        var loader = createSeat({ seatUI: 2, seatState: 1 })
        var mark = child(loader.item, data.view)
        compare(mark.visible, false)
        loader.seatModel[data.member] = true
        compare(mark.visible, true)
        loader.seatModel[data.member] = false
        compare(mark.visible, false)
    }

    function test_seatSidePictures_data() {
        return [
            { tag: "male", type: 0, charm: "qrc:/resource/seat/icon_charm_man.png", crown: "qrc:/resource/seat/male_crown.png" },
            { tag: "female", type: 1, charm: "qrc:/resource/seat/icon_charm_women.png", crown: "qrc:/resource/seat/female_crown.png" }
        ]
    }

    function test_seatSidePictures(data) {
        var loader = createSeat({ seatUI: 2, seatState: 1, type: data.type, charmVisible: true, crownVisible: true,
                                  charmText: "1314" })
        compare(String(child(loader.item, "charmIcon").source), data.charm)
        var crown = child(loader.item, "crown")
        compare(String(crown.source), data.crown)
        compare(crown.x, 4)
        compare(crown.y, 4)
        var badge = child(loader.item, "charmBadge")
        var text = child(loader.item, "charmText")
        compare(text.text, "1314")
        compare(text.font.pixelSize, 10)
        compare(badge.width, text.width + 22)
        compare(badge.height, 14)
        var avatar = child(loader.item, "avatar")
        fuzzyCompare(badge.x + badge.width / 2, avatar.width / 2, 0.5)
        compare(badge.y + badge.height, avatar.height)
        var mic = child(loader.item, "goldMic")
        compare(String(mic.source), "qrc:/resource/seat/mic.png")
        compare(mic.width, 39)
        compare(mic.height, 15)
    }

    function test_seatLook_data() {
        return [
            { tag: "empty", state: 0, picture: "qrc:/resource/seat/empty_seat_r54.png", name: "点击上麦", colour: "#80ffffff" },
            { tag: "taken", state: 1, picture: "qrc:/host/sample/user_star.png", name: "星星", colour: "#ffffff" },
            { tag: "locked", state: 2, picture: "qrc:/resource/seat/locked_seat_r54.png", name: "点击上麦", colour: "#80ffffff" }
        ]
    }

    // The empty picture is the blind-date one whatever the template asks for;
    // the number always shows; no offline veil.
    function test_seatLook(data) {
        var loader = createSeat({ seatUI: 2, seatState: data.state, avaImage: "qrc:/host/sample/user_star.png",
                                  seatNick: "星星", seatEmptyDesc: "点击上麦", seatNo: "", isOffline: true })
        loader.emptySeatImage = "qrc:/resource/seat/boss_seat.png"
        var seat = loader.item
        compare(seat.width, 92)
        compare(seat.height, 92)
        compare(child(seat, "avatar").avaImageSource, data.picture)
        var name = child(seat, "seatName")
        compare(name.text, data.name)
        compare(String(name.color), data.colour)
        compare(name.font.weight, Font.DemiBold)
        var number = child(seat, "seatNo")
        compare(number.visible, true)
        compare(number.font.weight, Font.DemiBold)
        compare(findChild(seat, "offlineVeil"), null)
    }

    function test_seatClicks_data() {
        return [
            { tag: "left", button: Qt.LeftButton, method: "onSeatClicked", other: "onSeatRightClicked" },
            { tag: "right", button: Qt.RightButton, method: "onSeatRightClicked", other: "onSeatClicked" }
        ]
    }

    function test_seatClicks(data) {
        var loader = createSeat({ seatUI: 3, seatState: 1, blindState: 1, charmVisible: true })
        var seat = loader.item
        waitForRendering(seat)
        mouseClick(seat, 46, 40, data.button)
        var expected = seat.mapToGlobal(46, 40)
        compare(fakeCallLog.lastArgs("templateModel.seatModels[0]", data.method), [expected.x, expected.y])
        compare(fakeCallLog.countOf("templateModel.seatModels[0]", data.other), 0)
    }
}
