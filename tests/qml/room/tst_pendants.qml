import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/PopupWindow"

// The decoration list, the decoration detail and the new-decoration pop-up:
// titles, rows and their buttons, the earning line, the plan grid and the
// window's height, the action button's place, and showing and hiding on the
// objects' signals.
TestCase {
    id: testCase

    name: "Pendants"
    when: windowShown

    Component { id: listWindow; UserPendantList {} }
    Component { id: detailWindow; UserPendantDetail {} }
    Component { id: newWindow; NewPendantPopup {} }

    // The decorations and plans of the fakes, restored before each test.
    property var decorations: []
    property var plans: []

    function initTestCase() {
        for (var i = 0; i < userDecorateModel.count; ++i)
            decorations.push(JSON.parse(JSON.stringify(userDecorateModel.get(i))))
        for (var j = 0; j < pendantDetail.count; ++j)
            plans.push(JSON.parse(JSON.stringify(pendantDetail.get(j))))
    }

    function init() {
        fakeCallLog.clear()
        userDecorateModel.myself = true
        userDecorateModel.clear()
        for (var i = 0; i < decorations.length; ++i)
            userDecorateModel.append(decorations[i])
        pendantDetail.clear()
        for (var j = 0; j < plans.length; ++j)
            pendantDetail.append(plans[j])
        pendantDetail.userOwnerStatus = 0
        pendantDetail.acquireWay = "BUY"
        pendantDetail.earnDesc = ""
        pendantDetail.earnStatus = 1
        pendantDetail.isBubble = false
        pendantDetail.curSpecId = "s2"
    }

    // Delegates are only visual children: a window is searched from its
    // content item.
    function child(parentItem, name) {
        var found = findChild(parentItem.contentItem !== undefined ? parentItem.contentItem : parentItem, name)
        verify(found !== null, name)
        return found
    }

    function decoration(owned, worn, acquireType, typeDesc) {
        return { pendantId: "p9", pendantName: "测试装扮", pendantImg: "qrc:/host/sample/user_star.png",
                 pendantTypeDesc: typeDesc, userOwnerStatus: owned, userUseStatus: worn, acquireType: acquireType }
    }

    function plansOf(count) {
        pendantDetail.clear()
        for (var i = 0; i < count; ++i)
            pendantDetail.append({ specId: "s" + (i + 1), agingType: i % 3 + 1, extendDays: 7,
                                   overTime: "2027-01-01", price: 100 * (i + 1) })
    }

    function test_listTitle_data() {
        return [
            { tag: "own", myself: true, title: "我的装扮" },
            { tag: "another's", myself: false, title: "ta的装扮" }
        ]
    }

    function test_listTitle(data) {
        userDecorateModel.myself = data.myself
        var window = createTemporaryObject(listWindow, testCase)
        compare(window.windowTitle, data.title)
        compare(window.width, 400)
        compare(window.height, 357)
    }

    function test_emptyListShowsThePlaceholder_data() {
        return [
            { tag: "empty", rows: 0, empty: true },
            { tag: "with rows", rows: 4, empty: false }
        ]
    }

    function test_emptyListShowsThePlaceholder(data) {
        if (data.rows === 0)
            userDecorateModel.clear()
        var window = createTemporaryObject(listWindow, testCase)
        window.show()
        compare(child(window, "list").visible, !data.empty)
        compare(child(window, "placeholder").visible, data.empty)
        var text = child(window, "emptyText")
        compare(text.visible, data.empty)
        compare(text.text, "这里空空如也")
    }

    function test_rowButton_data() {
        return [
            { tag: "owned, not worn", owned: 1, worn: 0, acquire: 1, text: "      佩戴      ", enabled: true,
              call: "usePendant", args: ["p9"] },
            { tag: "owned and worn", owned: 1, worn: 1, acquire: 1, text: "你正在佩戴", enabled: false },
            { tag: "cannot be obtained", owned: 0, worn: 0, acquire: 0, text: "暂不可获得", enabled: false },
            { tag: "for sale", owned: 0, worn: 0, acquire: 2, text: "我也想要", enabled: true,
              call: "gotoStore", args: [] }
        ]
    }

    function test_rowButton(data) {
        userDecorateModel.clear()
        userDecorateModel.append(decoration(data.owned, data.worn, data.acquire, "头像挂件"))
        var window = createTemporaryObject(listWindow, testCase)
        window.show()
        var row = child(window, "row0")
        var button = child(row, "actionButton")
        compare(button.text, data.text)
        compare(button.enabled, data.enabled)
        compare(child(row, "ownedBadge").visible, data.owned === 1)
        mouseClick(button)
        if (data.call) {
            compare(fakeCallLog.count, 1)
            compare(fakeCallLog.lastArgs("userDecorateModel", data.call), data.args)
        } else {
            compare(fakeCallLog.count, 0)
        }
    }

    // Once the decoration is worn the button stays disabled, even when
    // another one is worn later.
    function test_disabledButtonStaysDisabled() {
        userDecorateModel.clear()
        userDecorateModel.append(decoration(1, 0, 1, "头像挂件"))
        var window = createTemporaryObject(listWindow, testCase)
        window.show()
        var button = child(child(window, "row0"), "actionButton")
        verify(button.enabled)
        userDecorateModel.setProperty(0, "userUseStatus", 1)
        compare(button.enabled, false)
        userDecorateModel.setProperty(0, "userUseStatus", 0)
        compare(button.enabled, false)
    }

    function test_rowPictureSize_data() {
        return [
            { tag: "chat bubble", desc: "聊天气泡", width: 90, height: 50 },
            { tag: "pendant", desc: "头像挂件", width: 100, height: 90 }
        ]
    }

    function test_rowPictureSize(data) {
        userDecorateModel.clear()
        userDecorateModel.append(decoration(1, 0, 1, data.desc))
        var window = createTemporaryObject(listWindow, testCase)
        window.show()
        var picture = child(child(window, "row0"), "picture")
        compare(picture.width, data.width)
        compare(picture.height, data.height)
    }

    function test_earnLine_data() {
        return [
            { tag: "activity with a description", owned: 0, way: "ACTIVITY", desc: "周年庆", status: 1,
              line: "聊天室专属 (周年庆) " },
            { tag: "activity without a description, not obtainable", owned: 0, way: "ACTIVITY", desc: "",
              status: 0, line: "聊天室专属（暂不可获得该装扮）" },
            { tag: "for sale, not obtainable", owned: 0, way: "BUY", desc: "周年庆", status: 0,
              line: "聊天室专属（暂不可获得该装扮）" },
            { tag: "for sale", owned: 0, way: "BUY", desc: "", status: 1, line: "聊天室专属" },
            { tag: "owned", owned: 1, way: "ACTIVITY", desc: "周年庆", status: 0, line: "聊天室专属" }
        ]
    }

    function test_earnLine(data) {
        pendantDetail.userOwnerStatus = data.owned
        pendantDetail.acquireWay = data.way
        pendantDetail.earnDesc = data.desc
        pendantDetail.earnStatus = data.status
        var window = createTemporaryObject(detailWindow, testCase)
        compare(child(window, "earnLine").text, data.line)
    }

    function test_planGrid_data() {
        return [
            { tag: "two plans", plans: 2, rows: 1, cell: 170, height: 382 + 90 },
            { tag: "three plans", plans: 3, rows: 1, cell: 110, height: 382 + 90 },
            { tag: "four plans", plans: 4, rows: 2, cell: 110, height: 382 + 192 }
        ]
    }

    function test_planGrid(data) {
        plansOf(data.plans)
        var window = createTemporaryObject(detailWindow, testCase)
        window.show()
        var grid = child(window, "plans")
        verify(grid.visible)
        compare(grid.rows, data.rows)
        compare(child(window, "plan0").width, data.cell)
        compare(window.height, data.height)
        var button = child(window, "operButton")
        compare(button.y - grid.y, (data.rows === 2 ? 192 : 90) + 24)
        verify(child(window, "balanceLine").visible)
    }

    function test_chosenPlanAndClick() {
        var window = createTemporaryObject(detailWindow, testCase)
        window.show()
        var first = child(window, "plan0")
        var second = child(window, "plan1")
        verify(second.chosen)
        verify(child(second, "chosenMark").visible)
        compare(String(second.border.color), "#16aef0")
        compare(first.chosen, false)
        compare(child(first, "chosenMark").visible, false)
        mouseClick(first)
        compare(fakeCallLog.lastArgs("pendantDetail", "productClicked"), ["s1", 5200])
        // The chosen plan is the model's: it moves when the model says so.
        verify(second.chosen)
        pendantDetail.curSpecId = "s1"
        verify(first.chosen)
        compare(second.chosen, false)
    }

    function test_planDuration_data() {
        return [
            { tag: "permanent", row: 0, shown: "forever" },
            { tag: "days", row: 1, shown: "days" },
            { tag: "until a date", row: 2, shown: "until" }
        ]
    }

    function test_planDuration(data) {
        var window = createTemporaryObject(detailWindow, testCase)
        window.show()
        var plan = child(window, "plan" + data.row)
        var kinds = ["forever", "days", "until"]
        for (var i = 0; i < kinds.length; ++i)
            compare(child(plan, kinds[i]).visible, kinds[i] === data.shown, kinds[i])
    }

    function test_ownedHidesPlansAndBalance_data() {
        return [
            { tag: "owned", owned: 1, way: "BUY" },
            { tag: "through an activity", owned: 0, way: "ACTIVITY" }
        ]
    }

    function test_ownedHidesPlansAndBalance(data) {
        pendantDetail.userOwnerStatus = data.owned
        pendantDetail.acquireWay = data.way
        var window = createTemporaryObject(detailWindow, testCase)
        window.show()
        compare(child(window, "plans").visible, false)
        compare(child(window, "balanceLine").visible, false)
        compare(window.height, 333)
        var button = child(window, "operButton")
        compare(button.mapToItem(null, 0, 0).y, 277)
        compare(child(window, "ownedBadge").visible, data.owned === 1)
        mouseClick(button)
        compare(fakeCallLog.countOf("pendantDetail", "operClicked"), 1)
    }

    function test_preview_data() {
        return [
            { tag: "chat bubble", bubble: true },
            { tag: "pendant", bubble: false }
        ]
    }

    function test_preview(data) {
        pendantDetail.isBubble = data.bubble
        var detail = createTemporaryObject(detailWindow, testCase)
        detail.show()
        compare(child(detail, "bubblePreview").visible, data.bubble)
        compare(child(detail, "pendantPreview").visible, !data.bubble)
        var popup = createTemporaryObject(newWindow, testCase)
        popup.show()
        compare(child(popup, "bubblePreview").visible, data.bubble)
        compare(child(popup, "pendantPreview").visible, !data.bubble)
    }

    function test_linksCallTheirObjects() {
        var detail = createTemporaryObject(detailWindow, testCase)
        detail.show()
        mouseClick(child(detail, "storeLink"))
        mouseClick(child(detail, "rechargeLink"))
        compare(fakeCallLog.countOf("pendantDetail", "gotoStore"), 1)
        compare(fakeCallLog.countOf("pendantDetail", "gotoRecharge"), 1)
        var list = createTemporaryObject(listWindow, testCase)
        list.show()
        mouseClick(child(list, "storeLink"))
        compare(fakeCallLog.countOf("userDecorateModel", "gotoStore"), 1)
    }

    function test_signalsShowAndHide_data() {
        return [
            { tag: "list", component: listWindow, object: userDecorateModel, show: "popup", hide: "unshow" },
            { tag: "detail", component: detailWindow, object: pendantDetail, show: "popup", hide: "unshow" },
            { tag: "new decoration", component: newWindow, object: pendantDetail, show: "showNewPendant", hide: "" }
        ]
    }

    function test_signalsShowAndHide(data) {
        var window = createTemporaryObject(data.component, testCase)
        compare(window.visible, false)
        data.object[data.show]()
        verify(window.visible)
        if (data.hide !== "") {
            data.object[data.hide]()
            compare(window.visible, false)
        }
    }

    function test_newDecorationButtonTellsThenHides() {
        var popup = createTemporaryObject(newWindow, testCase)
        pendantDetail.showNewPendant()
        verify(popup.visible)
        var button = child(popup, "newButton")
        compare(button.text, pendantDetail.buttonDescOfNew)
        mouseClick(button)
        compare(fakeCallLog.countOf("pendantDetail", "newPendantClicked"), 1)
        compare(popup.visible, false)
    }
}
