import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/SearchPage"

// The search results page: its tabs, the room, live and user results, and
// the user card's follow button.
Item {
    id: scene
    width: 1080
    height: 700

    // A user list that records the requests and confirms only when told.
    QtObject {
        id: users

        property var follows: []
        property var profiles: []

        signal signalFollow(string chooseUid, bool followStatu)

        function followUser(uid, followed) {
            follows.push([uid, followed])
        }

        function enterUserProfile(uid) {
            profiles.push(uid)
        }
    }

    Component {
        id: cardComponent
        UserInfoItem {
            width: 500
            height: 94
            uid: "42"
            hvlNo: "880042"
            nickname: "晚风"
            gender: 1
            model: users
        }
    }

    TestCase {
        id: testCase
        name: "Search"
        when: windowShown

        property var page: null

        function part(name, parent) {
            var found = findChild(parent || page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function createPage() {
            var component = Qt.createComponent("qrc:/qml/MainSpace/SearchPage/SearchPageView.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(page !== null)
            return page
        }

        function results() {
            var loader = part("results")
            tryCompare(loader, "status", Loader.Ready, 20000)
            return loader.item
        }

        function init() {
            searchViewModel.pageIndex = 0
            users.follows = []
            users.profiles = []
            fakeCallLog.clear()
        }

        function test_heading() {
            createPage()
            compare(part("searchKey").text, "\"晚风\"")
            searchViewModel.searchKey = "<b>x</b>"
            compare(part("searchKey").textFormat, Text.PlainText, "the key is shown as typed")
            compare(part("searchKey").text, "\"<b>x</b>\"")
            searchViewModel.searchKey = "晚风"
        }

        function test_firstTabFromPageIndex_data() {
            return [
                { tag: "rooms", pageIndex: 0, view: "roomResults" },
                { tag: "lives", pageIndex: 1, view: "liveResults" },
                { tag: "users", pageIndex: 2, view: "userResults" }
            ]
        }

        function test_firstTabFromPageIndex(data) {
            searchViewModel.pageIndex = data.pageIndex
            createPage()
            compare(part("resultTabs").currentIndex, data.pageIndex)
            verify(part("resultTab" + data.pageIndex).checked)
            compare(results().objectName, data.view)
            compare(results().width, page.width, "as wide as the page")
        }

        function test_switchingTabsStartsAtTheTop() {
            createPage()
            var rooms = results()
            rooms.contentY = 100
            // The tab bar lays its tabs out on the next frame.
            tryVerify(function() { return part("resultTab2").x > 64 })
            mouseClick(part("resultTab2"))
            compare(results().objectName, "userResults")
            mouseClick(part("resultTab0"))
            var again = results()
            compare(again.objectName, "roomResults")
            verify(again !== rooms, "a new view")
            compare(again.contentY, 0)
        }

        function test_roomResults() {
            createPage()
            var rooms = results()
            part("roomGrid", rooms).forceLayout()
            var card = part("room_510000", rooms)
            verify(card.onlineInfoVisible)
            mouseDoubleClickSequence(card)
            compare(fakeCallLog.lastArgs("searchViewModel.roomPage", "enterRoom"), ["510000"])
            searchViewModel.roomPage.enterRoomId = "510000"
            compare(card.enterAnim, "qrc:/resource/common/loading.apng")
            searchViewModel.roomPage.enterRoomId = ""
        }

        function test_resultsAskForMoreAtTheEnd_data() {
            return [
                { tag: "rooms", pageIndex: 0, method: "queryNextChatRoom" },
                { tag: "lives", pageIndex: 1, method: "queryNextLiveRoom" },
                { tag: "users", pageIndex: 2, method: "queryNextUser" }
            ]
        }

        function test_resultsAskForMoreAtTheEnd(data) {
            searchViewModel.pageIndex = data.pageIndex
            createPage()
            var view = results()
            view.height = 200
            tryVerify(function() { return view.contentHeight > view.height + 40 })
            compare(fakeCallLog.countOf("searchViewModel", data.method), 0, "not at the end yet")
            view.contentY = view.contentHeight - view.height
            verify(fakeCallLog.countOf("searchViewModel", data.method) >= 1)
        }

        function test_liveResults() {
            searchViewModel.pageIndex = 1
            createPage()
            var lives = results()
            compare(part("liveGrid", lives).minItemWidth, 171)
            part("liveGrid", lives).forceLayout()
            var card = part("live_700001", lives)
            var cover = part("cover", card)
            compare(cover.height, cover.width / 1.78125)
            mouseClick(cover)
            compare(fakeCallLog.lastArgs("searchViewModel.livePage", "enterRoom"), ["700001", 1])
        }

        function test_userResults() {
            searchViewModel.pageIndex = 2
            createPage()
            var grid = results()
            // Inset by half the spacing, so the cards line up with the paddings.
            compare(part("user_500100", grid).mapToItem(grid, 0, 0).x, 32)
            var card = part("user_500101", grid)
            compare(card.height, 110 - 16)
            compare(card.followed, false)
            mouseClick(part("followButton", card))
            compare(fakeCallLog.lastArgs("searchViewModel.modelUser", "followUser"), ["500101", false])
            compare(card.followed, true, "confirmed by the list")
            mouseClick(part("avatar", card))
            compare(fakeCallLog.lastArgs("searchViewModel.modelUser", "enterUserProfile"), ["500101"])
        }

        // User card

        function test_followClick_data() {
            return [
                { tag: "follow", followed: false, text: "关注", icon: true },
                { tag: "unfollow", followed: true, text: "已关注", icon: false }
            ]
        }

        function test_followClick(data) {
            var card = createTemporaryObject(cardComponent, scene, { followed: data.followed })
            var button = part("followButton", card)
            compare(button.text, data.text)
            compare(part("icon", button).visible, data.icon)
            mouseClick(button)
            compare(users.follows, [["42", data.followed]])
            compare(card.followed, data.followed, "unchanged until the list confirms")
        }

        function test_signalFollow_data() {
            return [
                { tag: "this user followed", chooseUid: "42", followStatu: true, followed: true },
                { tag: "this user unfollowed", chooseUid: "42", followStatu: false, followed: false },
                { tag: "another user followed", chooseUid: "43", followStatu: true, followed: false },
                { tag: "a prefix of this user", chooseUid: "4", followStatu: true, followed: false }
            ]
        }

        function test_signalFollow(data) {
            var card = createTemporaryObject(cardComponent, scene, { followed: !data.followStatu && data.chooseUid === "42" })
            var before = card.followed
            users.signalFollow(data.chooseUid, data.followStatu)
            compare(card.followed, data.chooseUid === "42" ? data.followed : before)
            compare(part("followButton", card).text, card.followed ? "已关注" : "关注")
        }

        function test_avatarOpensProfile() {
            var card = createTemporaryObject(cardComponent, scene)
            mouseClick(part("avatar", card))
            compare(users.profiles, ["42"])
        }

        function test_nickname_data() {
            var room = 500 - 80 - 108 - 18
            return [
                { tag: "short", nickname: "晚风", vip: "", elided: false, room: room },
                { tag: "long", nickname: "一阵名字特别特别长的晚风吹过了整座城市的每一条街道", vip: "", elided: true, room: room },
                { tag: "long with a diamond tag", nickname: "一阵名字特别特别长的晚风吹过了整座城市的每一条街道",
                  vip: "qrc:/host/sample/diamond_level.png", elided: true, room: room - 60 }
            ]
        }

        function test_nickname(data) {
            var card = createTemporaryObject(cardComponent, scene, { nickname: data.nickname, diamondVipIcon: data.vip })
            var nick = part("nickname", card)
            compare(card.nicknameRoom, data.room)
            compare(nick.truncated, data.elided)
            compare(nick.width, data.elided ? data.room : nick.implicitWidth)
        }
    }
}
