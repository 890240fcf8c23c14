import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The fast-reward panel: counted gifts, what each click sends, combos and
// their end, and the hide timer.
TestCase {
    id: testCase

    name: "FastReward"
    when: windowShown

    Component {
        id: panel

        InviteRewardView {}
    }

    function init() {
        fakeCallLog.clear()
        fastRewardListModel.clear()
    }

    function createPanel(rows) {
        for (var i = 0; i < rows.length; ++i)
            fastRewardListModel.append({ giftAmount: rows[i].amount, giftUrl: "qrc:/host/sample/user_star.png",
                                         giftPrice: "10", giftType: rows[i].type })
        var view = createTemporaryObject(panel, testCase.parent, { visible: true })
        verify(view !== null)
        return view
    }

    function child(parentItem, name) {
        var found = findChild(parentItem, name)
        verify(found !== null, name)
        return found
    }

    function click(view, index) {
        mouseClick(child(child(view, "gift" + index), "cellArea"))
    }

    function rewords() {
        return fakeCallLog.callsOf("fastRewardListModel", "onReword").map(function (call) { return call.args })
    }

    function test_counts_data() {
        return [
            { tag: "type 2, last one", type: 2, amount: 1, clicks: 2,
              sent: 1, badge: false, soldOut: true, combo: false },
            { tag: "type 2, two left", type: 2, amount: 2, clicks: 1,
              sent: 1, badge: true, text: "1", soldOut: false, combo: true },
            { tag: "type 3 counts to 0 and still sends", type: 3, amount: 2, clicks: 4,
              sent: 4, badge: false, soldOut: false, combo: true },
            { tag: "1000 shows 999+", type: 3, amount: 1000, clicks: 0,
              sent: 0, badge: true, text: "999+", soldOut: false, combo: false },
            { tag: "1000, one click: 999", type: 3, amount: 1000, clicks: 1,
              sent: 1, badge: true, text: "999", soldOut: false, combo: true },
            { tag: "type 1 is not counted", type: 1, amount: 5, clicks: 2,
              sent: 2, badge: false, soldOut: false, combo: true }
        ]
    }

    function test_counts(data) {
        var view = createPanel([{ type: data.type, amount: data.amount }])
        for (var i = 0; i < data.clicks; ++i)
            click(view, 0)
        var cell = child(view, "gift0")
        compare(rewords().length, data.sent)
        compare(child(cell, "badge").visible, data.badge)
        if (data.badge)
            compare(child(cell, "badgeText").text, data.text)
        compare(child(cell, "soldOut").visible, data.soldOut)
        compare(child(view, "combo").visible, data.combo)
    }

    function test_comboFlag() {
        var view = createPanel([{ type: 3, amount: 10 }, { type: 3, amount: 10 }])
        click(view, 0)
        click(view, 0)
        click(view, 1)
        click(view, 1)
        compare(rewords(), [[0, false], [0, true], [1, false], [1, true]])
        compare(view.currentIndex, 1)
    }

    function test_comboPlacement_data() {
        return [
            { tag: "one gift: a narrow row", rows: 1, index: 0, width: 142, x: 42 },
            { tag: "two gifts", rows: 2, index: 1, width: 142, x: 11 + 62 },
            { tag: "three gifts", rows: 3, index: 2, width: 3 * 58 + 2 * 4 + 22, x: 11 + 124 }
        ]
    }

    function test_comboPlacement(data) {
        var rows = []
        for (var i = 0; i < data.rows; ++i)
            rows.push({ type: 3, amount: 5 })
        var view = createPanel(rows)
        compare(view.width, data.width)
        compare(view.height, 144)
        click(view, data.index)
        var combo = child(view, "combo")
        compare(combo.x, data.x)
        compare(combo.y, 69)
        compare(combo.speed.toFixed(1), "2.4")
        var cell = child(view, "gift" + data.index)
        var at = cell.mapToItem(view, 0, 0)
        // The combo lies over the clicked gift.
        compare([combo.x, combo.y], [at.x, at.y])
    }

    function test_comboEndsOnce_data() {
        return [
            { tag: "animated", source: "" },
            { tag: "cannot load", source: "file:///nonexistent/gift_combo.apng" },
            { tag: "cannot animate", source: "qrc:/resource/chatroom/fastReward/img_bg_gift.png" }
        ]
    }

    function test_comboEndsOnce(data) {
        var view = createPanel([{ type: 3, amount: 10 }])
        var combo = child(view, "combo")
        if (data.source !== "")
            combo.cacheSource = data.source
        wait(50)
        compare(fakeCallLog.countOf("fastRewardListModel", "onRewordEnd"), 0)
        click(view, 0)
        verify(combo.visible)
        tryCompare(combo, "visible", false, 20000)
        compare(fakeCallLog.countOf("fastRewardListModel", "onRewordEnd"), 1)
        wait(100)
        compare(fakeCallLog.countOf("fastRewardListModel", "onRewordEnd"), 1)
        compare(combo.playing, false)
    }

    function test_hideTimer() {
        var view = createPanel([{ type: 3, amount: 10 }])
        var timer = child(view, "hideTimer")
        compare([timer.interval, timer.repeat, timer.running], [10000, false, false])

        view.timerStart()
        verify(timer.running)
        timer.stop()
        click(view, 0)
        verify(timer.running)

        timer.triggered()
        compare(view.visible, false)
    }

    function test_closeButton() {
        var view = createPanel([{ type: 3, amount: 10 }])
        mouseClick(child(view, "closeArea"))
        compare(view.visible, false)
    }

    function test_receiver() {
        var view = createPanel([{ type: 3, amount: 10 }])
        fastRewardListModel.toNickName = "<i>一个很长很长很长很长很长很长的名字</i>"
        var name = child(view, "toNickName")
        compare(name.textFormat, Text.PlainText)
        verify(name.width <= view.width - 50)
        fastRewardListModel.toNickName = "小鹿"
    }
}
