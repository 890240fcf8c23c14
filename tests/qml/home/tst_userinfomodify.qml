import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The profile editor: what wakes save and cancel, what a save sends, the
// birthday boxes, and the interest chooser with its limit of five.
TestCase {
    id: testCase

    name: "UserInfoModify"
    when: windowShown

    Component {
        id: editorPage

        UserInfoModifyView {
            width: 1280
            height: 800
        }
    }

    property var editor: null
    property var viewModel: null

    function init() {
        fakeCallLog.clear()
        editor = createTemporaryObject(editorPage, testCase.parent)
        verify(editor !== null)
        viewModel = child(editor, "viewModel")
        waitForRendering(editor)
    }

    function cleanup() {
        var selector = findChild(editor, "interestsSelector")
        if (selector)
            selector.close()
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function saveEnabled() {
        var save = child(editor, "saveButton")
        compare(child(editor, "cancelButton").enabled, save.enabled, "save and cancel go together")
        return save.enabled
    }

    // Chooses the box's entry with this text, as a pick from its list does.
    function choose(boxName, text) {
        var box = child(editor, boxName)
        var index = box.find(text)
        verify(index >= 0, text)
        box.currentIndex = index
        box.activated(index)
    }

    function boxText(boxName) {
        var box = child(editor, boxName)
        return box.currentIndex < 0 ? "" : box.currentText
    }

    // Types over the field's text, as a user does: the field stays bound to
    // the model's value.
    function typeInto(fieldName, text) {
        var field = child(editor, fieldName)
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        compare(field.text, text)
    }

    // Birthday boxes.

    function test_years() {
        var box = child(editor, "yearBox")
        var year = new Date().getFullYear()
        compare(box.count, 100)
        compare(box.textAt(0), year + "年")
        compare(box.textAt(99), (year - 99) + "年")
        var months = child(editor, "monthBox")
        compare(months.count, 12)
        compare(months.textAt(0), "01月")
        compare(months.textAt(11), "12月")
    }

    function test_storedBirthdayShown_data() {
        return [
            { tag: "complete", birthday: "1998-06-15", year: "1998年", month: "06月", day: "15日" },
            { tag: "year out of the list", birthday: "1800-06-15", year: "", month: "06月", day: "15日" },
            { tag: "no such day", birthday: "1998-02-30", year: "1998年", month: "02月", day: "" },
            { tag: "none stored", birthday: "", year: "", month: "", day: "" },
        ]
    }

    function test_storedBirthdayShown(data) {
        viewModel.birthday = data.birthday
        compare(boxText("yearBox"), data.year)
        compare(boxText("monthBox"), data.month)
        compare(boxText("dayBox"), data.day)
        verify(!saveEnabled(), "showing the stored birthday changes nothing")
    }

    function test_daysOfMonth_data() {
        return [
            { tag: "February, leap year", year: "2024年", month: "02月", days: 29 },
            { tag: "February, century leap year", year: "2000年", month: "02月", days: 29 },
            { tag: "February", year: "2023年", month: "02月", days: 28 },
            { tag: "April", year: "2023年", month: "04月", days: 30 },
            { tag: "December", year: "2023年", month: "12月", days: 31 },
        ]
    }

    function test_daysOfMonth(data) {
        choose("yearBox", data.year)
        choose("monthBox", data.month)
        var days = child(editor, "dayBox")
        compare(days.count, data.days)
        compare(days.textAt(0), "01日")
        compare(days.textAt(data.days - 1), data.days + "日")
    }

    // The chosen day survives a rebuilt list that has it, and is gone from one
    // that lacks it; a month that has it again chooses it again.
    function test_dayKeptAcrossMonths() {
        viewModel.birthday = "2023-05-31"
        compare(boxText("dayBox"), "31日")
        choose("monthBox", "07月")
        compare(boxText("dayBox"), "31日")
        choose("monthBox", "04月")
        compare(child(editor, "dayBox").count, 30)
        compare(boxText("dayBox"), "")
        choose("monthBox", "05月")
        compare(boxText("dayBox"), "31日")
        compare(editor.birthdayDay, "31日")
    }

    function test_boxesEnable_data() {
        return [
            { tag: "another year", birthday: "1998-06-15", box: "yearBox", text: "1999年", enables: true },
            { tag: "another month", birthday: "1998-06-15", box: "monthBox", text: "07月", enables: true },
            { tag: "another day", birthday: "1998-06-15", box: "dayBox", text: "16日", enables: true },
            { tag: "the stored day", birthday: "1998-06-15", box: "dayBox", text: "15日", enables: false },
            { tag: "none stored: year", birthday: "", box: "yearBox", text: "1999年", enables: false },
            { tag: "none stored: month", birthday: "", box: "monthBox", text: "07月", enables: false },
            { tag: "none stored: day", birthday: "", box: "dayBox", text: "16日", enables: false },
        ]
    }

    function test_boxesEnable(data) {
        viewModel.birthday = data.birthday
        choose(data.box, data.text)
        compare(saveEnabled(), data.enables)
    }

    // What a save sends as the date; a date the user never chose in full is
    // never sent.
    function test_saveDate_data() {
        return [
            { tag: "stored, untouched", birthday: "1998-06-15", choices: [], date: "1998-06-15" },
            { tag: "stored, another chosen", birthday: "1998-06-15", choices: [["yearBox", "1990年"], ["monthBox", "03月"], ["dayBox", "08日"]], date: "1990-03-08" },
            { tag: "stored, day lost to a shorter month", birthday: "1998-05-31", choices: [["monthBox", "04月"]], date: "1998-05-31" },
            { tag: "none stored, none chosen", birthday: "", choices: [], date: "" },
            { tag: "none stored, chosen", birthday: "", choices: [["yearBox", "1990年"], ["monthBox", "03月"], ["dayBox", "08日"]], date: "1990-03-08" },
            { tag: "none stored, year and month only", birthday: "", choices: [["yearBox", "1990年"], ["monthBox", "03月"]], date: "" },
        ]
    }

    function test_saveDate(data) {
        viewModel.birthday = data.birthday
        for (var i = 0; i < data.choices.length; ++i)
            choose(data.choices[i][0], data.choices[i][1])
        typeInto("nicknameField", "Wind")
        mouseClick(child(editor, "saveButton"))
        var args = fakeCallLog.lastArgs("UserInfoModifyViewModel", "saveUserInfo")
        compare(args[0], "Wind")
        compare(args[1], viewModel.storedAvartar)
        compare(args[2], data.date)
        compare(args[3], "唱歌的时候最快乐")
        compare(args[4], { "1": "唱歌", "2": "游戏" })
    }

    // Nickname and signature.

    function test_fieldsEnable_data() {
        return [
            { tag: "nickname changed", field: "nicknameField", text: "晚风吹", enables: true },
            { tag: "nickname typed back", field: "nicknameField", text: "林间小鹿", enables: false },
            { tag: "signature changed", field: "signField", text: "今天也要开心", enables: true },
            { tag: "signature emptied", field: "signField", text: "", enables: true },
            { tag: "signature typed back", field: "signField", text: "唱歌的时候最快乐", enables: false },
        ]
    }

    function test_fieldsEnable(data) {
        verify(!saveEnabled(), "both start disabled")
        child(editor, data.field).text = data.text
        compare(saveEnabled(), data.enables)
    }

    function test_fieldLengths_data() {
        return [
            { tag: "signature", field: "signField", length: 22 },
            { tag: "nickname", field: "nicknameField", length: 40 },
        ]
    }

    function test_fieldLengths(data) {
        var field = child(editor, data.field)
        mouseClick(field)
        field.selectAll()
        for (var i = 0; i < 40; ++i)
            keyClick(Qt.Key_A)
        compare(field.text.length, data.length)
    }

    function test_disablingActions_data() {
        return [
            { tag: "save", action: "saveButton", method: "saveUserInfo" },
            { tag: "cancel", action: "cancelButton", method: "reset" },
            { tag: "saved elsewhere", action: "", method: "" },
        ]
    }

    function test_disablingActions(data) {
        typeInto("nicknameField", "Wind")
        typeInto("signField", "Hello")
        verify(saveEnabled())
        if (data.action !== "")
            mouseClick(child(editor, data.action))
        else
            viewModel.sig_saveInit()
        verify(!saveEnabled())
        if (data.method !== "")
            compare(fakeCallLog.countOf("UserInfoModifyViewModel", data.method), 1)
    }

    // Cancel brings the stored values back into the fields.
    function test_cancelRestores() {
        viewModel.birthday = "1998-06-15"
        typeInto("nicknameField", "Wind")
        typeInto("signField", "Hello")
        choose("dayBox", "20日")
        mouseClick(child(editor, "cancelButton"))
        compare(child(editor, "nicknameField").text, "林间小鹿")
        compare(child(editor, "signField").text, "唱歌的时候最快乐")
        compare(boxText("dayBox"), "15日")
        verify(!saveEnabled())
    }

    // Avatar, review marks, gender.

    function test_avatarPick() {
        mouseClick(child(editor, "avatar"))
        compare(fakeCallLog.countOf("UserInfoModifyViewModel", "editAvartar"), 1)
        verify(viewModel.isLocalAvartar)
        verify(saveEnabled(), "a picked avatar can be saved")
    }

    function test_avatarChangedByService() {
        viewModel.avartar = "qrc:/host/sample/user_moon.png"
        verify(!saveEnabled(), "only a picked avatar enables save")
    }

    function test_reviewMarks_data() {
        return [
            { tag: "none", avatar: false, nickname: false },
            { tag: "avatar", avatar: true, nickname: false },
            { tag: "nickname", avatar: false, nickname: true },
        ]
    }

    function test_reviewMarks(data) {
        viewModel.avatarVerify = data.avatar
        viewModel.nicknameVerify = data.nickname
        compare(child(editor, "reviewShade").visible, data.avatar)
        compare(child(editor, "avatarReview").visible, data.avatar)
        compare(child(editor, "nicknameReview").visible, data.nickname)
    }

    function test_gender_data() {
        return [
            { tag: "female", gender: 0, text: "女" },
            { tag: "male", gender: 1, text: "男" },
            { tag: "any other value", gender: 2, text: "男" },
        ]
    }

    function test_gender(data) {
        viewModel.gender = data.gender
        compare(child(editor, "gender").text, data.text)
    }

    // Interests.

    function test_interestsText_data() {
        return [
            { tag: "none", interests: {}, text: "" },
            { tag: "one", interests: { "3": "电影" }, text: "电影" },
            { tag: "two", interests: { "1": "唱歌", "2": "游戏" }, text: "唱歌,游戏" },
        ]
    }

    function test_interestsText(data) {
        viewModel.interests = data.interests
        compare(child(editor, "interestsButton").text, data.text)
    }

    function openSelector(chosenBefore) {
        var selector = child(editor, "interestsSelector")
        var model = child(selector, "interestsModel")
        if (chosenBefore !== undefined)
            model.chosenIds = chosenBefore
        mouseClick(child(editor, "interestsButton"))
        tryCompare(selector, "visible", true)
        compare(fakeCallLog.countOf("InterestsListModel", "getInterestsList"), 1)
        waitForRendering(selector.contentItem)
        return selector
    }

    function interestButton(selector, id) {
        return child(selector.contentItem, "interest" + id)
    }

    function test_chooser_data() {
        return [
            { tag: "chosen before count at load", before: [1, 2], clicks: [], chosen: [1, 2] },
            { tag: "one chosen", before: [], clicks: [4], chosen: [4] },
            { tag: "unchecking a chosen-before one", before: [1, 2], clicks: [1], chosen: [2] },
            { tag: "five chosen", before: [], clicks: [1, 2, 3, 4, 5], chosen: [1, 2, 3, 4, 5] },
            { tag: "a sixth takes no click", before: [], clicks: [1, 2, 3, 4, 5, 6], chosen: [1, 2, 3, 4, 5] },
            { tag: "five with those chosen before", before: [1, 2], clicks: [7, 8, 9, 10], chosen: [1, 2, 7, 8, 9] },
            { tag: "unchecking one of five", before: [], clicks: [1, 2, 3, 4, 5, 3], chosen: [1, 2, 4, 5] },
            { tag: "unchecked, then another", before: [], clicks: [1, 2, 3, 4, 5, 3, 12], chosen: [1, 2, 4, 5, 12] },
        ]
    }

    function test_chooser(data) {
        var selector = openSelector(data.before)
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(interestButton(selector, data.clicks[i]))
        compare(selector.selectedCount, data.chosen.length)
        compare(Object.keys(selector.resultIdList).map(Number).sort(function(a, b) { return a - b }), data.chosen)
        compare(child(selector.contentItem, "titleBar").title, "选择兴趣标签(" + data.chosen.length + "/5)")
        var full = data.chosen.length >= 5
        for (var id = 1; id <= 12; ++id) {
            var button = interestButton(selector, id)
            var chosen = data.chosen.indexOf(id) >= 0
            compare(button.checked, chosen, "interest " + id)
            compare(button.enabled, chosen || !full, "interest " + id)
        }
    }

    // Each showing starts afresh from the interests chosen before.
    function test_chooserReopens() {
        var selector = openSelector([1, 2])
        mouseClick(interestButton(selector, 5))
        mouseClick(child(selector.contentItem, "cancelButton"))
        tryCompare(selector, "visible", false)
        verify(!saveEnabled())
        mouseClick(child(editor, "interestsButton"))
        tryCompare(selector, "visible", true)
        compare(selector.selectedCount, 2)
        compare(interestButton(selector, 5).checked, false)
    }

    function test_chooserCloses_data() {
        return [
            { tag: "close", button: "closeButton" },
            { tag: "cancel", button: "cancelButton" },
        ]
    }

    function test_chooserCloses(data) {
        var selector = openSelector([1, 2])
        var spy = createTemporaryObject(spyComponent, testCase, { target: selector, signalName: "confirmClicked" })
        mouseClick(interestButton(selector, 3))
        mouseClick(child(selector.contentItem, data.button))
        tryCompare(selector, "visible", false)
        compare(spy.count, 0)
        compare(viewModel.interests, { "1": "唱歌", "2": "游戏" })
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // Confirming applies only a set that differs from the stored one.
    function test_confirm_data() {
        return [
            { tag: "unchanged", clicks: [], enables: false, text: "唱歌,游戏" },
            { tag: "same set, other order", clicks: [1, 2, 2, 1], enables: false, text: "唱歌,游戏" },
            { tag: "one more", clicks: [3], enables: true, text: "唱歌,游戏,电影" },
            { tag: "same size, another", clicks: [2, 3], enables: true, text: "唱歌,电影" },
            { tag: "none", clicks: [1, 2], enables: true, text: "" },
        ]
    }

    function test_confirm(data) {
        var selector = openSelector([1, 2])
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(interestButton(selector, data.clicks[i]))
        mouseClick(child(selector.contentItem, "confirmButton"))
        tryCompare(selector, "visible", false)
        compare(saveEnabled(), data.enables)
        compare(child(editor, "interestsButton").text, data.text)
    }
}
