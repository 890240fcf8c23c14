import QtQuick 2.12
import QtTest 1.12

// Pages 3 and 4 of the buyer's order window: the complaint or appeal detail
// (sections shown by data, evidence pictures, the "修改" bar) and the form
// (picture slots, the 140-character description, reason, submit).
Item {
    id: scene
    width: 400
    height: 519

    TestCase {
        id: testCase
        name: "ComplaintPages"
        when: windowShown

        property var page: null

        function part(name, parent) {
            var found = findChild(parent || page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function open(url) {
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, scene, { width: 400, height: 519 })
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        function openDetail() {
            return open("qrc:/qml/MainSpace/BossOrderRecord/RecordPageThree.qml")
        }

        function openForm() {
            return open("qrc:/qml/MainSpace/BossOrderRecord/RecordPageFour.qml")
        }

        function init() {
            BossOrderRecordModel.isComplaint = true
            complaintAndAppealModel.title = "投诉处理中"
            complaintAndAppealModel.orderId = "BO31"
            complaintAndAppealModel.gCount = 2
            complaintAndAppealModel.price = 120
            complaintAndAppealModel.curReasonIndex = 0
            complaintAndAppealModel.curReasonText = "陪玩未按约定时间上线"
            complaintAndAppealModel.curRemark = ""
            complaintAndAppealModel.imgList = ["", "", ""]
            complaintAndAppealModel.curHandleRemark = ""
            fakeCallLog.clear()
        }

        function test_orderCard() {
            openDetail()
            compare(part("countText").text, "次数x2")
            compare(part("priceText").text, "120钻石")
            mouseClick(part("copyButton"))
            compare(fakeCallLog.countOf("complaintAndAppealModel", "onCopy"), 1)
        }

        function test_detailSections_data() {
            return [
                { tag: "bare", remark: "", handle: "", remarkShown: false, handleShown: false },
                { tag: "description", remark: "没有上线", handle: "", remarkShown: true, handleShown: false },
                { tag: "explanation", remark: "", handle: "已核实", remarkShown: false, handleShown: true }
            ]
        }

        function test_detailSections(data) {
            complaintAndAppealModel.curRemark = data.remark
            complaintAndAppealModel.curHandleRemark = data.handle
            openDetail()
            compare(part("remarkSection").visible, data.remarkShown)
            compare(part("handleSection").visible, data.handleShown)
            if (data.remarkShown)
                compare(part("remarkText").text, data.remark)
            if (data.handleShown)
                compare(part("handleRemarkText").text, data.handle)
        }

        function test_evidence_data() {
            return [
                { tag: "none", list: ["", "", ""], shown: false },
                { tag: "one", list: ["qrc:/host/sample/room_game.png", "", ""], shown: true },
                { tag: "only a later slot", list: ["", "qrc:/host/sample/room_game.png", ""], shown: false }
            ]
        }

        function test_evidence(data) {
            complaintAndAppealModel.imgList = data.list
            openDetail()
            compare(part("evidenceSection").visible, data.shown)
            if (!data.shown)
                return
            var window = part("showPic")
            for (var i = 0; i < 3; ++i)
                verify(part("evidence" + i).visible, "three places")
            mouseClick(part("evidence1"))
            verify(!window.visible, "an empty place opens nothing")
            mouseClick(part("evidence0"))
            verify(window.visible)
            compare(window.localSource, data.list[0])
            window.close()
        }

        function test_editBar_data() {
            return [
                { tag: "complaint in progress", complaint: true, title: "投诉处理中", shown: true },
                { tag: "appeal with that title", complaint: false, title: "投诉处理中", shown: false },
                { tag: "complaint decided", complaint: true, title: "投诉成功", shown: false }
            ]
        }

        function test_editBar(data) {
            BossOrderRecordModel.isComplaint = data.complaint
            complaintAndAppealModel.title = data.title
            openDetail()
            compare(part("editBar").visible, data.shown)
            compare(part("scroller").height, 519 - (data.shown ? 72 : 0))
            if (!data.shown)
                return
            mouseClick(part("editButton"))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "turn_wComplaint_page"), ["BO31", true, true])
        }

        function test_formSlots_data() {
            var a = "qrc:/host/sample/room_game.png", b = "qrc:/host/sample/room_party.png"
            return [
                { tag: "no picture", list: ["", "", ""], slots: [true, false, false] },
                { tag: "one picture", list: [a, "", ""], slots: [true, true, false] },
                { tag: "two pictures", list: [a, b, ""], slots: [true, true, true] },
                { tag: "three pictures", list: [a, b, a], slots: [true, true, true] },
                { tag: "only the second", list: ["", b, ""], slots: [true, true, true] }
            ]
        }

        function test_formSlots(data) {
            complaintAndAppealModel.imgList = data.list
            openForm()
            for (var i = 0; i < 3; ++i) {
                compare(part("slot" + i).visible, data.slots[i], "slot " + i)
                compare(part("picture", part("slot" + i)).visible, data.list[i] !== "")
            }
        }

        function test_slotClicks_data() {
            return [ { tag: "first", slot: 0 }, { tag: "second", slot: 1 }, { tag: "third", slot: 2 } ]
        }

        function test_slotClicks(data) {
            complaintAndAppealModel.imgList = ["qrc:/host/sample/room_game.png", "qrc:/host/sample/room_game.png", ""]
            openForm()
            mouseClick(part("slot" + data.slot))
            compare(fakeCallLog.lastArgs("complaintAndAppealModel", "imageClick"), [String(data.slot)])
        }

        function test_descriptionLimit() {
            var text = ""
            for (var i = 0; i < 138; ++i)
                text += "字"
            complaintAndAppealModel.curRemark = text
            openForm()
            var description = part("description")
            compare(description.text, text, "bound to the model")
            compare(fakeCallLog.countOf("complaintAndAppealModel", "onCurRemarkChanged"), 0, "no echo")
            compare(part("remainingText").text, "2")
            description.forceActiveFocus()
            description.cursorPosition = description.length
            keyClick(Qt.Key_A)
            compare(fakeCallLog.lastArgs("complaintAndAppealModel", "onCurRemarkChanged"), [text + "a"])
            keyClick(Qt.Key_B)
            compare(part("remainingText").text, "0")
            keyClick(Qt.Key_C)
            compare(description.length, 140, "the 141st character is refused")
            compare(description.text, text + "ab")
            compare(part("remainingText").text, "0")
            var calls = fakeCallLog.callsOf("complaintAndAppealModel", "onCurRemarkChanged")
            for (var c = 0; c < calls.length; ++c)
                verify(calls[c].args[0].length <= 140, "never reports more than 140")
            compare(calls[calls.length - 1].args, [text + "ab"])
        }

        // An edit back to the text the model was filled with is an edit too:
        // the model holds the last one reported.
        function test_remarkBackToTheFirstText() {
            complaintAndAppealModel.curRemark = "没有上线"
            openForm()
            var description = part("description")
            description.forceActiveFocus()
            description.cursorPosition = description.length
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Backspace)
            compare(description.text, "没有上线")
            var calls = fakeCallLog.callsOf("complaintAndAppealModel", "onCurRemarkChanged")
            compare(calls.map(function(c) { return c.args }), [["没有上线a"], ["没有上线"]])
        }

        function test_reason() {
            complaintAndAppealModel.curReasonIndex = 1
            complaintAndAppealModel.curReasonText = "陪玩消极服务"
            openForm()
            var box = part("reasonBox")
            compare(box.currentText, "陪玩消极服务")
            compare(fakeCallLog.countOf("complaintAndAppealModel", "onCurReasonChanged"), 0,
                    "the model's own reason is not echoed")
            complaintAndAppealModel.curReasonIndex = 3
            compare(box.currentText, "实际水平与资料不符")
            compare(fakeCallLog.lastArgs("complaintAndAppealModel", "onCurReasonChanged"), ["实际水平与资料不符"])
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryCompare(list, "count", 5)
            mouseClick(list.itemAtIndex(4))
            compare(box.currentText, "其他")
            compare(fakeCallLog.lastArgs("complaintAndAppealModel", "onCurReasonChanged"), ["其他"])
        }

        // Another reason, then the first one again: the model is told both,
        // so the complaint carries the reason shown.
        function test_reasonBackToTheFirst() {
            openForm()
            var box = part("reasonBox")
            compare(box.currentText, "陪玩未按约定时间上线")
            var picks = [1, 0]
            for (var i = 0; i < picks.length; ++i) {
                box.popup.open()
                tryCompare(box.popup, "opened", true)
                var list = box.popup.contentItem
                tryCompare(list, "count", 5)
                // The list opens scrolled to the reason chosen.
                list.positionViewAtIndex(picks[i], ListView.Contain)
                mouseClick(list.itemAtIndex(picks[i]))
                tryCompare(box.popup, "visible", false)
            }
            compare(box.currentText, "陪玩未按约定时间上线")
            var calls = fakeCallLog.callsOf("complaintAndAppealModel", "onCurReasonChanged")
            compare(calls.map(function(c) { return c.args }), [["陪玩消极服务"], ["陪玩未按约定时间上线"]])
        }

        function test_submit_data() {
            return [
                { tag: "complaint", complaint: true, method: "onComplain" },
                { tag: "appeal", complaint: false, method: "onAppeal" }
            ]
        }

        function test_submit(data) {
            BossOrderRecordModel.isComplaint = data.complaint
            openForm()
            mouseClick(part("submitButton"))
            compare(fakeCallLog.callsOf("complaintAndAppealModel", "onComplain").length
                    + fakeCallLog.callsOf("complaintAndAppealModel", "onAppeal").length, 1)
            compare(fakeCallLog.countOf("complaintAndAppealModel", data.method), 1)
        }
    }
}
