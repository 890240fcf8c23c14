import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RedPacket"

// The red-packet window: every edit goes to `sendRedPacket`, which holds the
// rules; the window only refuses what its fields cannot take.
TestCase {
    id: testCase

    name: "RedPacket"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page, where the window opens.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias packet: packet

            width: 1280
            height: 708

            SendRedPacket {
                id: packet
            }
        }
    }

    function init() {
        fakeCallLog.clear()
        sendRedPacket.visible = true
        sendRedPacket.diamond = ""
        sendRedPacket.count = ""
        sendRedPacket.title = ""
        sendRedPacket.isWorld = false
        sendRedPacket.isFollow = false
        sendRedPacket.canWorld = true
        sendRedPacket.canFollow = true
        sendRedPacket.canSend = false
        var config = sendRedPacket.config
        config.clear()
        config.append({ desc: "立即开抢", select: true })
        config.append({ desc: "1分钟后", select: false })
        config.append({ desc: "3分钟后", select: false })
        fakeCallLog.clear()
    }

    function createPacket() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        verify(page !== null)
        return page.packet
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function test_shownAtOnce() {
        var packet = createPacket()
        compare(packet.visible, true)
        compare(packet.width, 400)
        compare(packet.height, 544)
        compare(packet.windowTitle, "拼手气红包")
        compare(packet.titleBarHeight, 45)
    }

    function test_fields_data() {
        return [
            { tag: "a single digit is written, not finished", field: "countField", member: "count",
              keys: "5", text: "5", finished: "onCountEditingFinished", calls: 0 },
            { tag: "10 finishes", field: "countField", member: "count",
              keys: "10", text: "10", finished: "onCountEditingFinished", calls: 1 },
            { tag: "count: a leading 0 refused", field: "countField", member: "count",
              keys: "05", text: "5", finished: "onCountEditingFinished", calls: 0 },
            { tag: "count: a fourth digit refused", field: "countField", member: "count",
              keys: "1000", text: "100", finished: "onCountEditingFinished", calls: 1 },
            { tag: "amount: a leading 0 refused", field: "diamondField", member: "diamond",
              keys: "01000", text: "1000", finished: "onDiamondEditingFinished", calls: 1 },
            { tag: "amount: a ninth digit refused", field: "diamondField", member: "diamond",
              keys: "123456789", text: "12345678", finished: "onDiamondEditingFinished", calls: 1 },
            { tag: "amount: letters refused", field: "diamondField", member: "diamond",
              keys: "1a0", text: "10", finished: "onDiamondEditingFinished", calls: 1 },
            { tag: "greeting: a sixteenth character refused", field: "titleField", member: "title",
              keys: "abcdefghijklmnop", text: "abcdefghijklmno", finished: "", calls: 0 },
            { tag: "greeting: any character", field: "titleField", member: "title",
              keys: "a0!", text: "a0!", finished: "", calls: 0 }
        ]
    }

    function test_fields(data) {
        var packet = createPacket()
        var field = child(packet, data.field)
        field.forceActiveFocus()
        verify(field.activeFocus)
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        compare(field.text, data.text)
        compare(sendRedPacket[data.member], data.text)
        keyClick(Qt.Key_Return)
        if (data.finished !== "")
            compare(fakeCallLog.countOf("sendRedPacket", data.finished), data.calls)
    }

    function test_fieldsShowTheObject() {
        sendRedPacket.diamond = "2000"
        sendRedPacket.count = "20"
        sendRedPacket.title = "新年快乐"
        var packet = createPacket()
        compare(child(packet, "diamondField").text, "2000")
        compare(child(packet, "countField").text, "20")
        compare(child(packet, "titleField").text, "新年快乐")
        compare(child(packet, "titleField").placeholderText, sendRedPacket.defalutTitle)
    }

    function test_switches_data() {
        return [
            { tag: "announcement", button: "worldSwitch", member: "isWorld", enabler: "canWorld", disabledOpacity: 1 },
            { tag: "followers only", button: "followCheck", member: "isFollow", enabler: "canFollow", disabledOpacity: 0.2 }
        ]
    }

    function test_switches(data) {
        var packet = createPacket()
        var button = child(packet, data.button)
        compare(button.checked, false)
        mouseClick(button)
        compare(sendRedPacket[data.member], true)
        mouseClick(button)
        compare(sendRedPacket[data.member], false)
        // The object's value shows.
        sendRedPacket[data.member] = true
        compare(button.checked, true)
        sendRedPacket[data.member] = false
        compare(button.checked, false)

        sendRedPacket[data.enabler] = false
        compare(button.enabled, false)
        compare(button.opacity, data.disabledOpacity)
        mouseClick(button)
        compare(sendRedPacket[data.member], false)
    }

    function test_conditions_data() {
        return [
            { tag: "with start times", rows: 3, height: 120, noteGap: 12 },
            { tag: "without start times", rows: 0, height: 68, noteGap: 64 }
        ]
    }

    function test_conditions(data) {
        if (data.rows === 0)
            sendRedPacket.config.clear()
        var packet = createPacket()
        compare(packet.hasConfig, data.rows > 0)
        var conditions = child(packet, "conditions")
        compare(conditions.height, data.height)
        compare(child(packet, "startTimeRow").visible, data.rows > 0)
        compare(child(packet, "configLine").visible, data.rows > 0)
        var note = child(packet, "note")
        var rows = conditions.parent
        compare(note.y, rows.y + rows.height + data.noteGap)
        compare(conditions.y + conditions.height, rows.height)
    }

    function test_startTimes() {
        var packet = createPacket()
        var first = child(packet, "startTime0")
        var second = child(packet, "startTime1")
        compare(first.checked, true)
        compare(second.checked, false)
        compare(second.text, "1分钟后")
        compare(second.height, 28)
        mouseClick(second)
        var calls = fakeCallLog.callsOf("sendRedPacket.config", "setChecked").map(function(c) { return JSON.stringify(c.args) })
        verify(calls.indexOf("[1,true]") >= 0, calls)
        verify(calls.indexOf("[0,false]") >= 0, calls)
        // Exclusive, and the rows' choice shows.
        compare(first.checked, false)
        compare(second.checked, true)
        // The model's choice shows.
        sendRedPacket.config.setProperty(1, "select", false)
        sendRedPacket.config.setProperty(2, "select", true)
        compare(child(packet, "startTime2").checked, true)
        compare(second.checked, false)
    }

    function test_sendButton_data() {
        return [
            { tag: "allowed", canSend: true, calls: 1, opacity: 1 },
            { tag: "not allowed", canSend: false, calls: 0, opacity: 0.5 }
        ]
    }

    function test_sendButton(data) {
        sendRedPacket.canSend = data.canSend
        var packet = createPacket()
        var button = child(packet, "sendButton")
        // Whatever is typed, the object decides.
        var count = child(packet, "countField")
        count.forceActiveFocus()
        keyClick("1")
        keyClick("0")
        compare(button.enabled, data.canSend)
        compare(button.opacity, data.opacity)
        mouseClick(button)
        compare(fakeCallLog.countOf("sendRedPacket", "requestSendPacket"), data.calls)
    }

    function test_balancesAndDeposit() {
        var packet = createPacket()
        compare(child(packet, "normalDiamond").text, sendRedPacket.normalDiamond)
        compare(child(packet, "nobleDiamond").text, sendRedPacket.nobleDiamond)
        mouseClick(child(packet, "depositLink"))
        compare(fakeCallLog.countOf("sendRedPacket", "jumpDepositPage"), 1)
    }

    function test_closingGivesTheFlagBack() {
        var packet = createPacket()
        mouseClick(child(packet, "closeButton"))
        compare(packet.visible, false)
        compare(sendRedPacket.visible, false)
    }
}
