import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The follow and fan list: titles, badge, search, follow buttons, the list's
// life, and going back from either page the home page pushes.
TestCase {
    id: testCase

    name: "FollowAndFans"
    when: windowShown

    Component {
        id: listPage

        FollowAndFansView {
            width: 1280
            height: 800
        }
    }

    Component {
        id: homePage

        Item {
            property alias stack: stack

            width: 1280
            height: 800

            HomePageView {
                id: stack
            }
        }
    }

    function init() {
        followfansViewModel.isFansPage = false
        followfansViewModel.newFansCount = 3
        followfansViewModel.clear()
        homePageModel.showOwnPage()
        fakeCallLog.clear()
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createList(fans) {
        followfansViewModel.isFansPage = fans
        var page = createTemporaryObject(listPage, testCase.parent)
        verify(page !== null)
        waitForRendering(page)
        return page
    }

    function cell(page, index) {
        var grid = child(page, "userGrid")
        tryVerify(function() { return grid.count > index })
        grid.positionViewAtIndex(index, GridView.Contain)
        return child(grid, "userCell" + index)
    }

    function test_header_data() {
        return [
            { tag: "fans", fans: true, newFans: 3, title: "我的粉丝", placeholder: "搜索粉丝", badge: true },
            { tag: "fans, none new", fans: true, newFans: 0, title: "我的粉丝", placeholder: "搜索粉丝", badge: false },
            { tag: "follows", fans: false, newFans: 3, title: "我的关注", placeholder: "搜索关注", badge: false },
        ]
    }

    function test_header(data) {
        followfansViewModel.newFansCount = data.newFans
        var page = createList(data.fans)
        compare(child(page, "title").text, data.title)
        compare(child(page, "searchField").placeholderText, data.placeholder)
        var badge = child(page, "newFansBadge")
        compare(badge.visible, data.badge)
        if (data.badge)
            compare(child(badge, "newFansCount").text, String(data.newFans))
    }

    function test_badgeFollowsCount() {
        var page = createList(true)
        var badge = child(page, "newFansBadge")
        followfansViewModel.newFansCount = 0
        compare(badge.visible, false)
        followfansViewModel.newFansCount = 12
        compare(badge.visible, true)
        compare(child(badge, "newFansCount").text, "12")
    }

    // The list loads once when the page is created and is emptied when it goes.
    function test_listLife() {
        var page = createList(true)
        compare(fakeCallLog.countOf("followfansViewModel", "getUsers"), 1)
        compare(fakeCallLog.countOf("followfansViewModel", "clear"), 0)
        compare(child(page, "userGrid").count, 3)
        page.destroy()
        tryCompare(followFansListModel, "count", 0)
        compare(fakeCallLog.countOf("followfansViewModel", "clear"), 1)
    }

    function test_row() {
        var page = createList(false)
        var row = cell(page, 1)
        compare(child(row, "name").text, followFansListModel.get(1).name)
        var desc = child(row, "desc")
        compare(desc.text, followFansListModel.get(1).desc)
        compare(desc.width, 262)
        verify(desc.truncated, "a long description is elided")
    }

    // Enter empties the list, then searches by the text.
    function test_search() {
        var page = createList(true)
        var field = child(page, "searchField")
        mouseClick(field)
        field.text = "月"
        fakeCallLog.clear()
        keyClick(Qt.Key_Return)
        var calls = fakeCallLog.callsOf("followfansViewModel")
        compare(calls.length, 2)
        compare(calls[0].method, "clear")
        compare(calls[1].method, "searchUser")
        compare(calls[1].args, ["月"])
        compare(child(page, "userGrid").count, 1)
    }

    // Keyboard focus is handed over the first time, and again after the scene
    // lost activation.
    function test_searchFocusHandOver() {
        var page = createList(false)
        var field = child(page, "searchField")
        mouseClick(field)
        compare(fakeCallLog.countOf("QmlInputFocusHelper", "switchWindow"), 1)
        page.forceActiveFocus()
        mouseClick(field)
        compare(fakeCallLog.countOf("QmlInputFocusHelper", "switchWindow"), 1)
        QmlInputFocusHelper.sigUnActive()
        page.forceActiveFocus()
        mouseClick(field)
        compare(fakeCallLog.countOf("QmlInputFocusHelper", "switchWindow"), 2)
    }

    function test_follow_data() {
        return [
            { tag: "follows: unfollow", fans: false, index: 0, followed: true },
            { tag: "fans: follow back", fans: true, index: 1, followed: false },
        ]
    }

    function test_follow(data) {
        var page = createList(data.fans)
        var row = cell(page, data.index)
        var uid = followFansListModel.get(data.index).uid
        compare(followFansListModel.get(data.index).followed, data.followed)
        compare(child(row, "followLabel").text, data.followed ? "已关注" : "关注")
        compare(child(row, "followPicture").visible, !data.followed)
        mouseClick(child(row, "followButton"))
        compare(fakeCallLog.lastArgs("followfansViewModel", "setFollowStatus"), [data.index, uid, !data.followed])
        // The fake answers by flipping the row; the button follows it.
        compare(child(row, "followLabel").text, data.followed ? "关注" : "已关注")
        compare(child(row, "followPicture").visible, data.followed)
    }

    function test_avatarDoubleClick() {
        var page = createList(true)
        var avatar = child(cell(page, 1), "avatar")
        mouseClick(avatar)
        compare(fakeCallLog.countOf("followfansViewModel", "openHomePage"), 0)
        mouseDoubleClickSequence(avatar)
        compare(fakeCallLog.lastArgs("followfansViewModel", "openHomePage"), [followFansListModel.get(1).uid])
    }

    // Back asks the title bar; the home page logic answers and the stack pops.
    function test_back_data() {
        return [
            { tag: "follow list", page: "followAndFansView" },
            { tag: "profile editor", page: "userInfoModifyView" },
        ]
    }

    function test_back(data) {
        var home = createTemporaryObject(homePage, testCase.parent)
        verify(home !== null)
        tryCompare(home.stack, "busy", false)
        home.stack.push(home.stack[data.page])
        tryCompare(home.stack, "busy", false)
        compare(home.stack.depth, 2)
        var page = home.stack.currentItem
        waitForRendering(page)
        fakeCallLog.clear()
        mouseClick(child(page, "backButton"))
        compare(fakeCallLog.countOf("mainTitleBar", "goBack"), 1)
        // The home page logic answers the back call with signalGoBack.
        compare(home.stack.depth, 2)
        homePageModel.signalGoBack()
        tryCompare(home.stack, "depth", 1)
        tryCompare(home.stack, "busy", false)
        compare(fakeCallLog.lastArgs("homePageModel", "enableGoback"), [false])
    }
}
