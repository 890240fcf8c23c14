import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Voice"
import "qrc:/qml/ChatRoom/Order"

// The order form of both twins: what its fields take and report, the
// identity grid, sex and publishing, the all-category window, and the order
// window around it.
TestCase {
    id: testCase

    name: "OrderForm"
    when: windowShown
    width: 400
    height: 589

    // The pages read the window's width by its id: these hosts stand for it.
    Component {
        id: voiceHost

        Item {
            id: mainWindow

            property alias page: page

            width: 400
            height: 589

            VoicePOPageOne {
                id: page

                anchors.fill: parent
            }
        }
    }

    Component {
        id: plainHost

        Item {
            id: mainWindow

            property alias page: page

            width: 400
            height: 589

            POPageOne {
                id: page

                anchors.fill: parent
            }
        }
    }

    Component {
        id: voiceWindow

        PushVoiceOrderView {
        }
    }

    Component {
        id: plainWindow

        PushOrderView {
        }
    }

    SignalSpy {
        id: initDisptop

        target: OrderDataTransfer
        signalName: "sigInitDisptop"
    }

    readonly property var twins: ({
        voice: { host: voiceHost, window: voiceWindow, model: "PushVoiceQmlModel" },
        plain: { host: plainHost, window: plainWindow, model: "PushOrderQmlModel" }
    })

    function init() {
        fakeCallLog.clear()
        initDisptop.clear()
        var models = [PushVoiceQmlModel, PushOrderQmlModel]
        for (var i = 0; i < models.length; ++i) {
            models[i].ispushing = false
            models[i].IdentityCount = 4
            models[i].curCatebigGod = 0
            models[i].zvCoinpayIdenty = 1
            models[i].diaPayIdenty = 1
            models[i].identityLimitAnswer = false
        }
        OrderDataTransfer.sexId = "2"
        OrderDataTransfer.curLowestPrice = 50
        OrderDataTransfer.curRemark = ""
    }

    function createPage(twin) {
        var host = createTemporaryObject(twins[twin].host, testCase.parent)
        verify(host !== null)
        waitForRendering(host)
        return host.page
    }

    function createWindow(twin) {
        var window = createTemporaryObject(twins[twin].window, testCase)
        verify(window !== null)
        return window
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function callsOf(object, method) {
        return fakeCallLog.callsOf(object, method).map(function (call) { return call.args })
    }

    function methods(object) {
        return fakeCallLog.callsOf(object).map(function (call) { return call.method })
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.cursorPosition = field.length
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Fields

    function test_coinFields_data() {
        var rows = []
        var fields = [
            { field: "coinLowField", method: "onBeginzvCoinPriceChanged" },
            { field: "coinHighField", method: "onEndzvCoinPriceChanged" }
        ]
        var inputs = [
            { input: "0", text: "0" },
            { input: "99999999", text: "99999999" },
            { input: "123456789", text: "12345678" },
            { input: "-5", text: "5" },
            { input: "+5", text: "5" },
            { input: "1a2", text: "12" },
            { input: "1.5", text: "15" }
        ]
        for (var twin in twins) {
            for (var f = 0; f < fields.length; ++f) {
                for (var i = 0; i < inputs.length; ++i) {
                    rows.push({ tag: twin + " " + fields[f].field + " \"" + inputs[i].input + "\"", twin: twin,
                                field: fields[f].field, method: fields[f].method,
                                input: inputs[i].input, text: inputs[i].text })
                }
            }
        }
        return rows
    }

    function test_coinFields(data) {
        var page = createPage(data.twin)
        var field = child(page, data.field)
        compare(field.text, "")
        compare(field.placeholderText, "不限")
        fakeCallLog.clear()

        typeInto(field, data.input)
        compare(field.text, data.text)
        // Every accepted character is reported with the text so far.
        var expected = []
        for (var i = 1; i <= data.text.length; ++i)
            expected.push([data.text.substring(0, i)])
        compare(callsOf(twins[data.twin].model, data.method), expected)
    }

    function test_clearPriceRange_data() {
        return [ { tag: "voice", twin: "voice" }, { tag: "plain", twin: "plain" } ]
    }

    function test_clearPriceRange(data) {
        var page = createPage(data.twin)
        var model = twins[data.twin].model
        typeInto(child(page, "coinLowField"), "10")
        typeInto(child(page, "coinHighField"), "20")
        var diamond = findChild(page, "diamondField")
        if (diamond)
            typeInto(diamond, "0")
        fakeCallLog.clear()

        var object = data.twin === "voice" ? PushVoiceQmlModel : PushOrderQmlModel
        object.sigClearPriceRange()
        compare(child(page, "coinLowField").text, "")
        compare(child(page, "coinHighField").text, "")
        compare(callsOf(model, "onBeginzvCoinPriceChanged"), [[""]])
        compare(callsOf(model, "onEndzvCoinPriceChanged"), [[""]])
        if (diamond)
            compare(diamond.text, "500")
        compare(fakeCallLog.countOf(model, "onBeginDiamondPriceChanged"), 0)
    }

    function test_diamondField() {
        var page = createPage("voice")
        var field = child(page, "diamondField")
        compare(field.text, "50")

        field.forceActiveFocus()
        field.selectAll()
        fakeCallLog.clear()
        keyClick("5")
        keyClick("0")
        keyClick("0")
        compare(field.text, "500")
        // Below the lowest price on the way, still passed as typed, both bounds each time.
        compare(fakeCallLog.calls().map(function (call) { return [call.method].concat(call.args) }), [
            ["onBeginDiamondPriceChanged", "5"], ["onEndDiamondPriceChanged", "5"],
            ["onBeginDiamondPriceChanged", "50"], ["onEndDiamondPriceChanged", "50"],
            ["onBeginDiamondPriceChanged", "500"], ["onEndDiamondPriceChanged", "500"]
        ])
        typeInto(field, "123456")
        compare(field.text, "50012345")

        // The model's new lowest price resets the field even after typing.
        OrderDataTransfer.curLowestPrice = 80
        compare(field.text, "80")
    }

    function test_priceRows_data() {
        return [
            { tag: "voice, no coin pricing", twin: "voice", bigGod: 0, coin: 0, diamond: 0, coinRow: false, diamondRow: false },
            { tag: "voice, coin pricing", twin: "voice", bigGod: 0, coin: 1, diamond: 0, coinRow: true, diamondRow: false },
            { tag: "voice, big-god category", twin: "voice", bigGod: 1, coin: 0, diamond: 1, coinRow: true, diamondRow: true },
            { tag: "plain: coin row always", twin: "plain", bigGod: 0, coin: 0, diamond: 1, coinRow: true, diamondRow: false }
        ]
    }

    function test_priceRows(data) {
        var object = data.twin === "voice" ? PushVoiceQmlModel : PushOrderQmlModel
        object.curCatebigGod = data.bigGod
        object.zvCoinpayIdenty = data.coin
        object.diaPayIdenty = data.diamond
        var page = createPage(data.twin)
        compare(child(page, "coinRow").visible, data.coinRow)
        var diamondRow = findChild(page, "diamondRow")
        compare(diamondRow !== null && diamondRow.visible, data.diamondRow)
        compare(findChild(page, "identityGroup") !== null, data.twin === "voice")
    }

    function test_remark_data() {
        return [ { tag: "voice", twin: "voice" }, { tag: "plain", twin: "plain" } ]
    }

    function test_remark(data) {
        OrderDataTransfer.curRemark = "会打野"
        var page = createPage(data.twin)
        var field = child(page, "remarkField")
        compare(field.text, "会打野")
        compare(field.activeFocus, true)
        fakeCallLog.clear()

        field.cursorPosition = field.length
        keyClick("a")
        compare(callsOf(twins[data.twin].model, "onRemarkChanged"), [["会打野a"]])
        // Cut at 30 characters, typed or pasted.
        field.insert(field.length, "0123456789012345678901234567890123")
        compare(field.text.length, 30)
        compare(fakeCallLog.lastArgs(twins[data.twin].model, "onRemarkChanged"), [field.text])

        OrderDataTransfer.curRemark = ""
        compare(field.text, "")
    }

    // Identities

    function test_identityGridHeight_data() {
        return [
            { tag: "none", count: 0, visible: false },
            { tag: "one", count: 1, visible: true, height: 28 },
            { tag: "four", count: 4, visible: true, height: 28 },
            { tag: "five", count: 5, visible: true, height: 63 },
            { tag: "six", count: 6, visible: true, height: 70 },
            { tag: "eight", count: 8, visible: true, height: 56 }
        ]
    }

    function test_identityGridHeight(data) {
        PushVoiceQmlModel.IdentityCount = data.count
        var page = createPage("voice")
        compare(child(page, "identityGroup").visible, data.visible)
        if (data.visible)
            compare(child(page, "identityGrid").height, data.height)
    }

    // The initially checked category and identities, and the diamond field's
    // starting price, report themselves as the form is created: the model
    // hears the form's starting state the way it hears a change.
    function test_startUpReports_data() {
        return [
            { tag: "voice", twin: "voice", calls: [
                  "onBeginDiamondPriceChanged 50", "onCategoryChanged 101,王者荣耀,0",
                  "onEndDiamondPriceChanged 50", "onIdentifyChanged 11,true,0", "onIdentifyChanged 12,true,0",
                  "onIdentifyChanged 13,true,0", "onIdentifyChanged 14,true,0"] },
            { tag: "plain", twin: "plain", calls: ["onCategoryChanged 101,王者荣耀"] }
        ]
    }

    function test_startUpReports(data) {
        var page = createPage(data.twin)
        var calls = fakeCallLog.callsOf(twins[data.twin].model).map(function (call) {
            return call.method + " " + call.args.join(",")
        })
        compare(calls.sort(), data.calls)
        compare(fakeCallLog.count, data.calls.length)
        compare(child(page, "category_101").checked, true)
    }

    function test_uncheckIdentity_data() {
        return [
            { tag: "refused", refuse: true, checked: true,
              calls: [["onIndextifyLimit", "12", 0], ["onIdentifyChanged", "12", true, 0]] },
            { tag: "allowed", refuse: false, checked: false, calls: [["onIndextifyLimit", "12", 0]] }
        ]
    }

    function test_uncheckIdentity(data) {
        PushVoiceQmlModel.identityLimitAnswer = data.refuse
        var page = createPage("voice")
        var cell = child(page, "identity_12")
        fakeCallLog.clear()

        mouseClick(cell)
        compare(cell.checked, data.checked)
        compare(fakeCallLog.calls().map(function (call) { return [call.method].concat(call.args) }), data.calls)

        if (!data.checked) {
            fakeCallLog.clear()
            mouseClick(cell)
            compare(cell.checked, true)
            compare(callsOf("PushVoiceQmlModel", "onIdentifyChanged"), [["12", true, 0]])
        }
    }

    // Category

    function test_chooseCategory_data() {
        return [
            { tag: "voice", twin: "voice", args: ["102", "和平精英", 0] },
            { tag: "plain", twin: "plain", args: ["102", "和平精英"] }
        ]
    }

    function test_chooseCategory(data) {
        var page = createPage(data.twin)
        fakeCallLog.clear()
        mouseClick(child(page, "category_102"))
        compare(callsOf(twins[data.twin].model, "onCategoryChanged"), [data.args])
        compare(child(page, "category_101").checked, false)
        // The checked cell stays checked and is not reported again.
        mouseClick(child(page, "category_102"))
        compare(child(page, "category_102").checked, true)
        compare(fakeCallLog.countOf(twins[data.twin].model, "onCategoryChanged"), 1)
    }

    function test_allCategoryOpens_data() {
        return [
            { tag: "voice: every press", twin: "voice", reopens: true },
            { tag: "plain: only on checking", twin: "plain", reopens: false }
        ]
    }

    function test_allCategoryOpens(data) {
        var page = createPage(data.twin)
        var model = twins[data.twin].model
        var window = child(page, "allCategoryView")
        fakeCallLog.clear()

        mouseClick(child(page, "category_all"))
        compare(child(page, "category_all").checked, true)
        compare(window.visible, true)
        verify(fakeCallLog.countOf(model, "initCategroyWhole") > 0)
        compare(fakeCallLog.countOf(model, "onCategoryChanged"), 0)

        window.hide()
        fakeCallLog.clear()
        mouseClick(child(page, "category_all"))
        compare(window.visible, data.reopens)
        compare(fakeCallLog.countOf(model, "initCategroyWhole"), data.reopens ? 1 : 0)
        window.hide()
    }

    // Sex and publishing

    function test_sex_data() {
        return [
            { tag: "all", sexId: "2", checked: [true, false, false], push: [2] },
            { tag: "female", sexId: "0", checked: [false, true, false], push: [0] },
            { tag: "male", sexId: "1", checked: [false, false, true], push: [1] },
            { tag: "none", sexId: "", checked: [false, false, false], push: null }
        ]
    }

    function test_sex(data) {
        OrderDataTransfer.sexId = data.sexId
        for (var twin in twins) {
            var page = createPage(twin)
            compare([child(page, "sexAll").checked, child(page, "sexFemale").checked, child(page, "sexMale").checked],
                    data.checked, twin)
            fakeCallLog.clear()
            mouseClick(child(page, "pushButton"))
            compare(callsOf(twins[twin].model, "pushOrder"), data.push ? [data.push] : [], twin)
        }
    }

    function test_sexClicks_data() {
        return [ { tag: "voice", twin: "voice" }, { tag: "plain", twin: "plain" } ]
    }

    function test_sexClicks(data) {
        var page = createPage(data.twin)
        var model = twins[data.twin].model
        mouseClick(child(page, "sexFemale"))
        compare(callsOf(model, "onSexChanged"), [["0"]])
        compare(child(page, "sexAll").checked, false)
        mouseClick(child(page, "pushButton"))
        compare(callsOf(model, "pushOrder"), [[0]])

        // The model's reset reaches the buttons after a click.
        OrderDataTransfer.sexId = "1"
        compare([child(page, "sexAll").checked, child(page, "sexFemale").checked, child(page, "sexMale").checked],
                [false, false, true])
    }

    function test_boss_data() {
        return [ { tag: "voice", twin: "voice" }, { tag: "plain", twin: "plain" } ]
    }

    function test_boss(data) {
        var object = data.twin === "voice" ? PushVoiceQmlModel : PushOrderQmlModel
        var page = createPage(data.twin)
        compare(child(page, "bossNick").text, object.BossNick)
        compare(child(page, "bossNumber").text, "ID:" + object.BossHvlNo)
        mouseClick(child(page, "chooseBossButton"))
        compare(callsOf(twins[data.twin].model, "openBossView"), [[]])
    }

    // The all-category window

    function test_allCategoryConfirm_data() {
        return [
            { tag: "voice", twin: "voice", args: ["103", "声优聊天", 1] },
            { tag: "plain", twin: "plain", args: ["103", "声优聊天"] }
        ]
    }

    function test_allCategoryConfirm(data) {
        var page = createPage(data.twin)
        var model = twins[data.twin].model
        var window = child(page, "allCategoryView")
        window.showAndActive()
        waitForRendering(window.contentItem)
        fakeCallLog.clear()

        // Nothing chosen yet: nothing to confirm.
        mouseClick(child(window.contentItem, "confirmButton"))
        compare(fakeCallLog.countOf(model, "onRearrangeCategroy"), 0)

        mouseClick(child(window.contentItem, "wholeCategory_101"))
        mouseClick(child(window.contentItem, "wholeCategory_103"))
        compare(child(window.contentItem, "wholeCategory_101").checked, false)
        compare(child(window.contentItem, "wholeCategory_103").checked, true)
        mouseClick(child(window.contentItem, "confirmButton"))
        compare(callsOf(model, "onRearrangeCategroy"), [data.args])
        // Open until the model closes it.
        compare(window.visible, true)
        var object = data.twin === "voice" ? PushVoiceQmlModel : PushOrderQmlModel
        object.sigCloseWholeCateView()
        compare(window.visible, false)

        // The choice stays for the next opening.
        window.showAndActive()
        compare(window.chooseId, "103")
        compare(child(window.contentItem, "wholeCategory_103").checked, true)
        window.hide()
    }

    function test_allCategoryCloseButton() {
        var page = createPage("voice")
        var window = child(page, "allCategoryView")
        window.showAndActive()
        waitForRendering(window.contentItem)
        mouseClick(child(window.contentItem, "closeButton"))
        compare(window.visible, false)
    }

    // The order window

    function test_orderWindow_data() {
        return [
            { tag: "voice, form", twin: "voice", pushing: false },
            { tag: "voice, pushing", twin: "voice", pushing: true },
            { tag: "plain, form", twin: "plain", pushing: false },
            { tag: "plain, pushing", twin: "plain", pushing: true }
        ]
    }

    function test_orderWindow(data) {
        var object = data.twin === "voice" ? PushVoiceQmlModel : PushOrderQmlModel
        object.ispushing = data.pushing
        var window = createWindow(data.twin)
        compare(window.width, 400)
        compare(window.height, 633)
        compare(window.windowTitle, "接单设置")

        window.showAndActive()
        compare(window.visible, true)
        compare(initDisptop.count, 1)
        compare(child(window, "pageOne").visible, !data.pushing)
        compare(child(window, "pageTwo").visible, data.pushing)

        object.sigShowDispatcher(false)
        compare(window.visible, false)
        object.sigShowDispatcher(true)
        compare(window.visible, true)
        window.hide()
    }
}
