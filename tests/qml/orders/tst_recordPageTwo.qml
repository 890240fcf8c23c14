import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/BossOrderRecord"

// The write-order page: the price field's limits, the counter, the order
// button, the price tip, the identity chooser and the two chat links.
Item {
    id: scene
    width: 400
    height: 519

    Component {
        id: pageComponent
        RecordPageTwo {
            width: 400
            height: 519
        }
    }

    TestCase {
        id: testCase
        name: "RecordPageTwo"
        when: windowShown

        property var page: null

        function part(name, parent) {
            var found = findChild(parent || page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function init() {
            BossOrderRecordModel.step2 = false
            createPurcharse.defaultPrice = 60
            createPurcharse.curCount = 1
            createPurcharse.priceEnough = true
            page = createTemporaryObject(pageComponent, scene)
            verify(page !== null)
            fakeCallLog.clear()
        }

        function typeInto(field, keys) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
        }

        function test_priceField_data() {
            return [
                { tag: "zero", keys: "0", text: "0" },
                { tag: "the top", keys: "10000000", text: "10000000" },
                { tag: "above the top", keys: "10000001", text: "1000000" },
                { tag: "an eleventh character", keys: "10000000000", text: "10000000" },
                { tag: "a leading zero", keys: "05", text: "0" },
                { tag: "minus sign", keys: "-5", text: "5" },
                { tag: "plus sign", keys: "+5", text: "5" },
                { tag: "a decimal point", keys: "1.5", text: "15" }
            ]
        }

        function test_priceField(data) {
            var field = part("priceField")
            typeInto(field, data.keys)
            compare(field.text, data.text)
            compare(fakeCallLog.lastArgs("createPurcharse", "onDefaultPriceChanged"), [data.text],
                    "every keystroke is reported")
        }

        function test_priceFollowsModel() {
            var field = part("priceField")
            compare(field.text, "60")
            typeInto(field, "80")
            createPurcharse.defaultPrice = 120
            compare(field.text, "120", "still bound to the model")
            compare(fakeCallLog.lastArgs("createPurcharse", "onDefaultPriceChanged"), ["120"],
                    "every change of the field is reported, the model's own too")
        }

        function test_counter() {
            mouseClick(part("plusButton"))
            compare(fakeCallLog.countOf("createPurcharse", "onCountIncrease"), 1)
            compare(part("countText").text, "2")
            compare(part("countSum").text, "2")
            compare(part("totalText").text, "120")
            mouseClick(part("minusButton"))
            compare(fakeCallLog.countOf("createPurcharse", "onCountDecrease"), 1)
            compare(part("countText").text, "1")
        }

        function test_orderButton_data() {
            return [
                { tag: "enough", enough: true, text: "支付并下单" },
                { tag: "not enough", enough: false, text: "余额不足,立即充值" }
            ]
        }

        function test_orderButton(data) {
            createPurcharse.priceEnough = data.enough
            var button = part("orderButton")
            compare(button.textStr, data.text)
            mouseClick(button)
            compare(fakeCallLog.callsOf("createPurcharse", "createOrder").length, 1)
        }

        function test_priceTip() {
            var tip = part("priceTip")
            verify(!tip.visible)
            BossOrderRecordModel.step2 = true
            verify(tip.visible)
            var box = part("priceField").parent
            var boxCorner = box.mapToItem(page, 0, 0)
            compare(tip.x + tip.width, boxCorner.x + 54)
            compare(tip.y, boxCorner.y + 119)
            mouseClick(part("closeButton", tip))
            verify(!tip.visible, "hidden at once")
            verify(BossOrderRecordModel.step2, "before the model answers")
            compare(fakeCallLog.callsOf("BossOrderRecordModel", "onStep2Disappear").length, 1)
            tryCompare(BossOrderRecordModel, "step2", false)
            verify(!tip.visible)
        }

        function test_chooser() {
            var chooser = part("talentChooser")
            chooser.showAndActive()
            waitForRendering(chooser.contentItem)
            var cate = part("cate1", chooser.contentItem)
            compare(cate.text, "和平精英")
            mouseClick(cate)
            compare(fakeCallLog.lastArgs("createPurcharse", "setCurCate"), ["和平精英", 102])
            tryCompare(chooser, "visible", false)
            compare(part("talentLabel").text, "和平精英")
        }

        function test_chatLinks_data() {
            return [
                { tag: "icon", name: "chatIcon", args: ["70001"] },
                { tag: "link", name: "chatLink", args: ["70001", true] }
            ]
        }

        function test_chatLinks(data) {
            mouseClick(part(data.name))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "openChat"), data.args)
        }
    }
}
