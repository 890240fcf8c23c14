import QtQuick 2.12
import QtTest 1.12
import QtQuick.Controls 2.12

// The complaint detail (footer by state, the state strip, the explanation,
// evidence pictures), the complaint editor (first complaint, second edit,
// picture slots, the 140-character limit) and the picture window.
Item {
    id: scene
    width: 400
    height: 445

    TestCase {
        id: testCase
        name: "Complaint"
        when: windowShown

        property var detail: null

        // A window's own items first: the windows it holds have parts of
        // the same names.
        function part(name, parent) {
            var found = parent.contentItem ? findChild(parent.contentItem, name) : null
            if (found === null)
                found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function create(url, properties) {
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            var object = createTemporaryObject(component, scene, properties || {})
            verify(object !== null)
            return object
        }

        // The detail of an order the fake knows nothing about, so that only
        // the test's own answer counts.
        function openDetail(complaintStatus, appealStatus, complaintRemark, appealRemark) {
            detail = create("qrc:/qml/MainSpace/OrderRecord/ComplaintView.qml",
                            { showorderId: "BO5", showunionId: "U5", complainttext: "投诉处理中",
                              complaintcolor: "#8016AEF0" })
            detail.showAndActive()
            orderRecordModel.sigShowDetail(complaintStatus, appealStatus, complaintRemark || "",
                                           appealRemark || "")
            waitForRendering(detail.contentItem)
            return detail
        }

        function openEditor(properties) {
            var editor = create("qrc:/qml/MainSpace/OrderRecord/EditComplaintView.qml", properties)
            editor.showAndActive()
            waitForRendering(editor.contentItem)
            return editor
        }

        function init() {
            orderRecordModel.complaintReason = "陪玩消极服务"
            orderRecordModel.complaintRemark = "全程挂机"
            orderRecordModel.img1 = ""
            orderRecordModel.img2 = ""
            orderRecordModel.img3 = ""
            orderRecordModel.complaintDisputeId = "CD5"
            orderRecordModel.appealDisputeId = ""
            orderRecordModel.complaintReasonIndex = 0
            fakeCallLog.clear()
        }

        function cleanup() {
            if (detail)
                detail.hide()
            detail = null
        }

        function test_footerByState_data() {
            return [
                { tag: "complaint in progress", c: 1, a: 0, buttons: ["revokeComplaintButton", "editButton"] },
                { tag: "complaint won", c: 2, a: 0, buttons: [] },
                { tag: "complaint failed", c: 3, a: 0, buttons: ["appealButton"] },
                { tag: "complaint withdrawn", c: 4, a: 0, buttons: [] },
                { tag: "appeal in progress", c: 3, a: 1, buttons: ["revokeAppealButton"] },
                { tag: "appeal failed", c: 3, a: 3, buttons: [] }
            ]
        }

        function test_footerByState(data) {
            openDetail(data.c, data.a)
            compare(detail.proComplaintStatus, data.c)
            compare(detail.proAppealStatus, data.a)
            var names = ["revokeComplaintButton", "editButton", "appealButton", "revokeAppealButton"]
            for (var i = 0; i < names.length; ++i)
                compare(part(names[i], detail).visible, data.buttons.indexOf(names[i]) >= 0, names[i])
            var withActions = data.buttons.length > 0
            compare(part("footer", detail).visible, withActions)
            compare(part("scroller", detail).height, 445 - 75 - (withActions ? 72 : 24))
        }

        function test_footerActions_data() {
            return [
                { tag: "withdraw complaint", c: 1, a: 0, button: "revokeComplaintButton",
                  method: "RevokeComplaint", args: ["CD5", "BO5"] },
                { tag: "appeal", c: 3, a: 0, button: "appealButton", method: "InitiateAppeal",
                  args: ["CD5", "BO5"] },
                { tag: "withdraw appeal", c: 3, a: 1, button: "revokeAppealButton", method: "RevokeAppeal",
                  args: ["AD5", "BO5"] }
            ]
        }

        function test_footerActions(data) {
            orderRecordModel.appealDisputeId = "AD5"
            openDetail(data.c, data.a)
            mouseClick(part(data.button, detail))
            compare(fakeCallLog.lastArgs("orderRecordModel", data.method), data.args)
            verify(!detail.visible, "hides after the action")
        }

        function test_editOpensSecondEdit() {
            openDetail(1, 0)
            var editor = part("editor", detail)
            mouseClick(part("editButton", detail))
            verify(!detail.visible)
            verify(editor.visible)
            compare(editor.isSecondEdit, true)
            compare(editor.orderid, "BO5")
            compare(editor.unionid, "U5")
            compare(editor.disputeId, "CD5")
            compare(editor.reasonText, "陪玩消极服务")
            compare(part("description", editor).text, "全程挂机")
            compare(fakeCallLog.lastArgs("orderRecordModel", "QueryComplaintReason"), ["陪玩消极服务"])
            compare(fakeCallLog.countOf("orderRecordModel", "resetEditComplaintView"), 0)
            orderRecordModel.complaintDisputeId = ""
            orderRecordModel.appealDisputeId = "AD5"
            compare(editor.disputeId, "AD5", "the appeal's id when the complaint has none")
            editor.hide()
        }

        function test_stateStrip_data() {
            return [
                { tag: "withdrawn", colour: "#80747578", strip: "#333439" },
                { tag: "in progress", colour: "#8016AEF0", strip: "#8016aef0" },
                { tag: "failed", colour: "#80DB4C3B", strip: "#80db4c3b" }
            ]
        }

        function test_stateStrip(data) {
            detail = create("qrc:/qml/MainSpace/OrderRecord/ComplaintView.qml",
                            { complainttext: "投诉已撤销", complaintcolor: data.colour })
            compare(part("stateText", detail).text, "投诉已撤销")
            compare(String(part("stateStrip", detail).color), data.strip)
        }

        function test_explanation_data() {
            return [
                { tag: "complaint decided", c: 3, a: 0, cr: "未能核实", ar: "复核通过", shown: true,
                  text: "未能核实" },
                { tag: "no explanation", c: 2, a: 0, cr: "", ar: "", shown: true, text: "无" },
                { tag: "appeal's explanation", c: 3, a: 1, cr: "未能核实", ar: "复核中", shown: true,
                  text: "复核中" },
                { tag: "appeal without explanation", c: 3, a: 2, cr: "未能核实", ar: "", shown: true,
                  text: "无" },
                { tag: "complaint withdrawn", c: 4, a: 0, cr: "", ar: "", shown: false },
                { tag: "appeal withdrawn", c: 3, a: 4, cr: "未能核实", ar: "", shown: false }
            ]
        }

        function test_explanation(data) {
            openDetail(data.c, data.a, data.cr, data.ar)
            compare(part("handleSection", detail).visible, data.shown)
            if (data.shown)
                compare(part("handleRemarkText", detail).text, data.text)
        }

        function test_modelDetailFills() {
            detail = create("qrc:/qml/MainSpace/OrderRecord/ComplaintView.qml", { showorderId: "BO2026120108" })
            detail.showAndActive()
            compare(fakeCallLog.lastArgs("orderRecordModel", "QueryDisputeDetails"), ["BO2026120108"])
            compare(detail.proComplaintStatus, 3)
            compare(detail.proAppealStatus, 1)
            compare(part("reasonText", detail).text, "陪玩未按约定时间上线")
            compare(part("remarkText", detail).text, "没有上线。")
            verify(part("revokeAppealButton", detail).visible)
        }

        function test_evidenceOpensPicture_data() {
            return [
                { tag: "set picture", slot: 2, url: "qrc:/host/sample/room_game.png", opens: true },
                { tag: "empty place", slot: 3, url: "", opens: false }
            ]
        }

        function test_evidenceOpensPicture(data) {
            orderRecordModel.img2 = "qrc:/host/sample/room_game.png"
            openDetail(2, 0)
            var amplifier = part("amplifier", detail)
            mouseClick(part("evidence" + data.slot, detail))
            compare(amplifier.visible, data.opens)
            if (data.opens) {
                compare(amplifier.localSource, data.url)
                compare(amplifier.width, 708)
                compare(amplifier.height, 535)
                amplifier.close()
            }
        }

        function test_firstComplaint() {
            orderRecordModel.img1 = "qrc:/host/sample/room_game.png"
            orderRecordModel.complaintReasonIndex = 3
            var editor = openEditor({ orderid: "BO8", unionid: "U8" })
            compare(fakeCallLog.lastArgs("orderRecordModel", "QueryComplaintReason"), [""])
            compare(fakeCallLog.countOf("orderRecordModel", "resetEditComplaintView"), 1)
            compare(orderRecordModel.img1, "", "the model was reset")
            var box = part("reasonBox", editor)
            compare(box.currentIndex, 0)
            orderRecordModel.complaintReasonIndex = 2
            compare(box.currentText, "陪玩言语辱骂", "follows the model's index")
            var description = part("description", editor)
            verify(description.activeFocus, "focused at start")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            mouseClick(part("submitButton", editor))
            compare(fakeCallLog.lastArgs("orderRecordModel", "InitiateComplaint"), ["BO8", "陪玩言语辱骂", "ab", "U8"])
            compare(fakeCallLog.countOf("orderRecordModel", "InitiateSecondComplaint"), 0)
            verify(!editor.visible)
        }

        function test_secondEdit() {
            var editor = openEditor({ isSecondEdit: true, disputeId: "CD8", orderid: "BO8", unionid: "U8",
                                      memo: "没有上线", reasonText: "陪玩言语辱骂" })
            compare(fakeCallLog.lastArgs("orderRecordModel", "QueryComplaintReason"), ["陪玩言语辱骂"])
            compare(fakeCallLog.countOf("orderRecordModel", "resetEditComplaintView"), 0)
            compare(part("reasonBox", editor).currentText, "陪玩言语辱骂")
            compare(part("description", editor).text, "没有上线")
            mouseClick(part("submitButton", editor))
            compare(fakeCallLog.lastArgs("orderRecordModel", "InitiateSecondComplaint"),
                    ["CD8", "BO8", "陪玩言语辱骂", "没有上线"])
            compare(fakeCallLog.countOf("orderRecordModel", "InitiateComplaint"), 0)
            verify(!editor.visible)
        }

        function test_reasonList() {
            var editor = openEditor({ isSecondEdit: true })
            var box = part("reasonBox", editor)
            compare(box.count, 5)
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryCompare(list, "count", 5)
            compare(list.itemAtIndex(3).contentItem.text, "实际水平与资料不符")
            box.popup.close()
            editor.hide()
        }

        // Every opening starts from the model again, not from what was left.
        function test_reopeningStartsAfresh() {
            var editor = openEditor({ orderid: "BO8" })
            var description = part("description", editor)
            description.forceActiveFocus()
            keyClick(Qt.Key_X)
            part("reasonBox", editor).currentIndex = 4
            mouseClick(part("closeButton", editor))
            verify(!editor.visible)
            editor.showAndActive()
            compare(description.text, "")
            compare(part("reasonBox", editor).currentIndex, 0)
            editor.hide()
        }

        function test_slots_data() {
            return [
                { tag: "empty slot 1 chooses", slot: 1, picture: false, method: "onImgChoose" },
                { tag: "empty slot 3 chooses", slot: 3, picture: false, method: "onImgChoose" },
                { tag: "slot 1 with a picture erases", slot: 1, picture: true, method: "onImgeErase" },
                { tag: "slot 2 with a picture erases", slot: 2, picture: true, method: "onImgeErase" }
            ]
        }

        function test_slots(data) {
            var editor = openEditor({ isSecondEdit: true })
            if (data.picture)
                orderRecordModel["img" + data.slot] = "qrc:/host/sample/room_game.png"
            var slot = part("slot" + data.slot, editor)
            var mark = part("eraseMark", slot)
            verify(!mark.visible)
            mouseMove(slot, 100, 10)
            compare(mark.visible, data.picture, "the erase mark while hovered with a picture")
            // A click far from the erase mark still acts.
            mouseClick(slot, 20, 90)
            compare(fakeCallLog.callsOf("orderRecordModel", "onImgChoose").length
                    + fakeCallLog.callsOf("orderRecordModel", "onImgeErase").length, 1)
            compare(fakeCallLog.lastArgs("orderRecordModel", data.method), [data.slot])
            editor.hide()
        }

        function test_descriptionLimit() {
            var editor = openEditor({ isSecondEdit: true, memo: "" })
            var description = part("description", editor)
            var text = ""
            for (var i = 0; i < 139; ++i)
                text += "字"
            description.text = text
            description.cursorPosition = 139
            description.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(description.length, 140)
            keyClick(Qt.Key_B)
            compare(description.length, 140, "the 141st character is refused")
            compare(description.text.charAt(139), "a")
            // A paste past the limit in the middle keeps what was there.
            description.cursorPosition = 10
            description.insert(10, "xyz")
            compare(description.length, 140)
            compare(description.text.charAt(139), "a")
            editor.hide()
        }

        function test_pictureWindow_data() {
            return [
                { tag: "tall picture scrolls", w: 100, h: 300, height: 1467, bar: true },
                { tag: "short picture", w: 489, h: 200, height: 200, bar: false }
            ]
        }

        function test_pictureWindow(data) {
            var url = testFiles.writePng("evidence_" + data.w + "x" + data.h + ".png", data.w, data.h)
            var window = create("qrc:/qml/MainSpace/OrderRecord/PictureAmplifier.qml", { localSource: url })
            window.showAndActive()
            verify(window.visible)
            var picture = part("picture", window)
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, 489)
            compare(picture.height, data.height)
            var scroller = part("pictureScroller", window)
            compare(scroller.x, 110)
            compare(scroller.height, 535 - 45)
            compare(part("scrollBar", window).policy, data.bar ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff, "always on while higher, else off")
            mouseClick(part("closeButton", window))
            verify(!window.visible)
        }
    }
}
