import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/UserList"

// The play area's user lists: a row's kind decides its view, the end of a
// paged list asks for more, and a queued user's buttons and badges follow
// the queue's settings.
TestCase {
    id: testCase

    name: "UserList"
    when: windowShown
    width: 410
    height: 400

    ListModel {
        id: mixedRows

        ListElement { type: 1; uid: "1"; nickName: "排队的人"; avaUrl: ""; noviceIcon: "" }
        ListElement { type: 3; uid: "2"; nickName: "别的行"; avaUrl: ""; noviceIcon: "" }
        ListElement { type: 2; uid: "3"; nickName: "在线的人"; avaUrl: ""; noviceIcon: "" }
    }

    ListModel {
        id: queueRows
    }

    ListModel {
        id: manyRows
    }

    Component {
        id: listComponent

        UserList {
            width: 410
            height: 200
        }
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found, "no " + name)
        return found
    }

    function createList(props) {
        var list = createTemporaryObject(listComponent, testCase.parent, props)
        verify(list)
        return list
    }

    function fillQueue(novice) {
        queueRows.clear()
        for (var i = 0; i < 3; ++i)
            queueRows.append({ type: 1, uid: "u" + i, nickName: "用户" + i, avaUrl: "", noviceIcon: novice })
    }

    function init() {
        fakeCallLog.clear()
        WaitListQmlModel.allowAndCancelVible = true
        WaitListQmlModel.personalSpeakType = 2
        RoomLeftQmlModel.isCurrentHost = true
        manyRows.clear()
        for (var i = 0; i < 20; ++i)
            manyRows.append({ type: 2, uid: "" + i, nickName: "用户" + i, avaUrl: "" })
    }

    function test_rowKinds() {
        var list = createList({ usermodel: mixedRows, listType: 4 })
        var view = list.listview
        compare(list.listCount, 3)
        tryCompare(view, "contentHeight", 144)
        var queued = view.itemAtIndex(0)
        var other = view.itemAtIndex(1)
        var online = view.itemAtIndex(2)
        compare(String(queued.source), "qrc:/qml/ChatRoom/UserList/WaitItem.qml")
        compare(other.item, null)
        compare(other.height, 0)
        compare(String(online.source), "qrc:/qml/ChatRoom/UserList/OnlineItem.qml")
        // The row reaches the view.
        compare(queued.item.proNickName, "排队的人")
        compare(queued.item.proUid, "1")
        compare(queued.item.proListType, 4)
        compare(online.item.proIndex, 2)
        list.listType = 5
        compare(queued.item.proListType, 5)
    }

    function test_paging_data() {
        return [
            { tag: "paged", loadMore: true },
            { tag: "not paged", loadMore: false }
        ]
    }

    function test_paging(data) {
        var list = createList({ usermodel: manyRows, qmlmodel: OnlineListQmlModel, loadMore: data.loadMore })
        var view = list.listview
        var end = view.contentHeight - view.height
        view.contentY = end / 2
        compare(fakeCallLog.countOf("OnlineListQmlModel", "OnLoadMore"), 0)
        view.contentY = end
        compare(fakeCallLog.countOf("OnlineListQmlModel", "OnLoadMore"), data.loadMore ? 1 : 0)
        // Every move that still shows the end asks again.
        view.contentY = end - 1
        view.contentY = end
        compare(fakeCallLog.countOf("OnlineListQmlModel", "OnLoadMore"), data.loadMore ? 2 : 0)
    }

    function test_queueButtons_data() {
        return [
            { tag: "agree type", allow: true, speakType: 1, agree: true, refuse: true, top: false },
            { tag: "put-on-top type", allow: true, speakType: 2, agree: false, refuse: true, top: true },
            { tag: "other type", allow: true, speakType: 0, agree: false, refuse: true, top: false },
            { tag: "not allowed, agree type", allow: false, speakType: 1, agree: false, refuse: false, top: false },
            { tag: "not allowed, put-on-top type", allow: false, speakType: 2, agree: false, refuse: false, top: false }
        ]
    }

    function test_queueButtons(data) {
        WaitListQmlModel.allowAndCancelVible = data.allow
        WaitListQmlModel.personalSpeakType = data.speakType
        fillQueue("")
        var list = createList({ usermodel: queueRows, listType: 2 })
        var row = list.listview.itemAtIndex(1).item
        var buttons = [
            { name: "agreeButton", shown: data.agree, action: 0 },
            { name: "refuseButton", shown: data.refuse, action: 1 },
            { name: "topButton", shown: data.top, action: 2 }
        ]
        for (var i = 0; i < buttons.length; ++i) {
            var button = child(row, buttons[i].name)
            compare(button.visible, buttons[i].shown, buttons[i].name)
            if (!buttons[i].shown)
                continue
            fakeCallLog.clear()
            mouseClick(button)
            compare(fakeCallLog.lastArgs("WaitListQmlModel", "onBtnClicked"), [buttons[i].action, 2, "u1"])
        }
    }

    function test_putOnTopUnseenInFirstRow() {
        fillQueue("")
        var list = createList({ usermodel: queueRows, listType: 2 })
        var first = child(list.listview.itemAtIndex(0).item, "topButton")
        var second = child(list.listview.itemAtIndex(1).item, "topButton")
        verify(first.visible)
        compare(first.opacity, 0)
        compare(second.opacity, 1)
        // It keeps its place: the refuse buttons line up.
        compare(child(list.listview.itemAtIndex(0).item, "refuseButton").x,
                child(list.listview.itemAtIndex(1).item, "refuseButton").x)
        mouseClick(first)
        compare(fakeCallLog.countOf("WaitListQmlModel", "onBtnClicked"), 0)
        // Moved down, the user can be put on top again.
        queueRows.move(0, 2, 1)
        compare(first.opacity, 1)
    }

    function test_noviceBadge_data() {
        return [
            { tag: "host, badge", host: true, icon: "qrc:/host/sample/novice_badge.png", shown: true },
            { tag: "not the host", host: false, icon: "qrc:/host/sample/novice_badge.png", shown: false },
            { tag: "host, no badge", host: true, icon: "", shown: false }
        ]
    }

    function test_noviceBadge(data) {
        RoomLeftQmlModel.isCurrentHost = data.host
        fillQueue(data.icon)
        var list = createList({ usermodel: queueRows })
        compare(child(list.listview.itemAtIndex(0).item, "noviceBadge").visible, data.shown)
    }

    function test_avatarClick_data() {
        return [
            { tag: "queued user", type: 1, object: "WaitListQmlModel" },
            { tag: "online user", type: 2, object: "OnlineListQmlModel" }
        ]
    }

    function test_avatarClick(data) {
        queueRows.clear()
        queueRows.append({ type: data.type, uid: "77", nickName: "头像", avaUrl: "" })
        var list = createList({ usermodel: queueRows })
        mouseClick(child(list.listview.itemAtIndex(0).item, "avatar"))
        compare(fakeCallLog.lastArgs(data.object, "onAvaClicked"), ["77"])
    }

    function test_nicknameIsPlainText() {
        queueRows.clear()
        queueRows.append({ type: 2, uid: "1", nickName: "<b>粗</b>", avaUrl: "" })
        var list = createList({ usermodel: queueRows })
        compare(child(list.listview.itemAtIndex(0).item, "nickName").textFormat, Text.PlainText)
    }
}
