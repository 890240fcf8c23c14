import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM/sessionList"
import "qrc:/qml/MainSpace/BossOrderRecord"
import "qrc:/qml/ChatRoom/PopupWindow"
import "qrc:/qml/MainSpace/SearchPage"
import "qrc:/qml/MainSpace/HomePage"

// Views that show a model value and let the user act on it: after the user's
// action the view still follows the model (act, then change the model, then
// check what shows).
Item {
    id: scene

    width: 480
    height: 708

    Component {
        id: sessionPageComponent

        SessionListPage {}
    }

    Component {
        id: writeOrderComponent

        RecordPageTwo {
            width: 400
            height: 519
        }
    }

    Component {
        id: summonComponent

        CreatePremade {}
    }

    Component {
        id: profileEditorComponent

        UserInfoModifyView {
            width: 1280
            height: 800
        }
    }

    // The found users, on rows a test can change (the list's fake answers
    // no follow of a user it does not hold).
    ListModel {
        id: userRows
    }

    Component {
        id: searchUserComponent

        SearchUser {
            width: 480
            height: 300
            model: userRows
        }
    }

    // Stands for the message list's delegate.
    Component {
        id: feedRowComponent

        Item {
            property alias row: delegate

            width: 480
            height: 400

            Loader {
                id: delegate

                property var itemData
                property real proMaxWidth: 400
                property var proNicknameTaillight: ""
                property var proListViewModel: null
            }
        }
    }

    ListModel {
        id: talentRows

        ListElement { uid: "30000"; avatar: "qrc:/host/sample/avatar.png"; nickname: "达人"; categoryLabelImg: ""; price: "120" }
    }

    TestCase {
        id: testCase

        name: "KeptBindings"
        when: windowShown

        function part(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function sessionPage() {
            var page = createTemporaryObject(sessionPageComponent, scene)
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        // The segment of the message centre's tab bar with that index.
        function segment(page, index) {
            var bar = part(page, "tab")
            return bar.childAt(bar.width * (index + 0.5) / 3, bar.height / 2)
        }

        function orderWindow() {
            var component = Qt.createComponent("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = createTemporaryObject(component, scene)
            verify(window !== null)
            window.showAndActive()
            waitForRendering(window.contentItem)
            return window
        }

        function summonWindow() {
            createPremade.loadGame("1")
            createPremade.rankMode = true
            var window = createTemporaryObject(summonComponent, scene)
            verify(window !== null)
            createPremade.popup()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }

        function condition(window, key) {
            var conditions = part(window.contentItem, "conditions")
            var index = createPremade.tagKeys.indexOf(key)
            return part(conditions, "config" + index)
        }

        // The model's choices of one condition replaced by new ones.
        function select(key, choices) {
            var all = createPremade.selected.slice()
            all[createPremade.tagKeys.indexOf(key)] = choices
            createPremade.selected = all
        }

        function userCard(followed) {
            userRows.clear()
            userRows.append({ uid1: "42", hvlNo1: "4242", gender1: 1, name1: "用户", avartar1: "",
                              followed1: followed, diamondLevel1: 0, diamondVipIcon1: "" })
            var grid = createTemporaryObject(searchUserComponent, scene)
            verify(grid !== null)
            grid.forceLayout()
            waitForRendering(grid)
            return part(grid, "user_42")
        }

        function payData(balance) {
            return { contractId: "C1", payStatus: "1", balanceStatus: balance, bossUid: "20002", orderPrice: "240",
                     zvBalance: "500", diamondBalance: "1200", payTalenter: talentRows }
        }

        // A boss-pay card in the feed, its row waiting for payment ("1").
        function payCard() {
            var host = createTemporaryObject(feedRowComponent, scene)
            verify(host !== null)
            host.row.itemData = payData("1")
            host.row.source = "qrc:/qml/ChatRoom/MsgList/BossPayMsg.qml"
            compare(host.row.status, Loader.Ready)
            return host
        }

        function balanceSignal(host) {
            PushVoiceQmlModel.sigBalanceStatus("C1", "0")
            compare(host.row.item.orderbalanceStatus, "0")
        }

        // Types over the field's text, as a user does.
        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.text, text)
        }

        function init() {
            IMMainModel.chooseIndex = 0
            BossOrderRecordModel.pageNo = 0
            BossOrderRecordModel.step1 = false
            BossOrderRecordModel.step2 = false
            fakeCallLog.clear()
        }

        function cleanup() {
            createPremade.unshow()
        }

        function test_followsTheModel_data() {
            return [
                {
                    tag: "message centre tab, after a click",
                    make: sessionPage,
                    act: function(page) {
                        mouseClick(segment(page, 1))
                        compare(part(page, "tab").currentIndex, 1)
                    },
                    change: function() { IMMainModel.chooseIndex = 2 },
                    check: function(page) {
                        compare(part(page, "tab").currentIndex, 2)
                        compare(part(page, "pages").currentIndex, 2)
                    }
                },
                {
                    tag: "message centre tab, after sigIndexChange",
                    make: sessionPage,
                    act: function(page) {
                        IMMainModel.sigIndexChange(2)
                        compare(part(page, "tab").currentIndex, 2)
                    },
                    change: function() { IMMainModel.chooseIndex = 0 },
                    check: function(page) { compare(part(page, "tab").currentIndex, 0) }
                },
                {
                    tag: "price tip, after its close",
                    make: function() {
                        BossOrderRecordModel.step2 = true
                        var page = createTemporaryObject(writeOrderComponent, scene)
                        verify(page !== null)
                        waitForRendering(page)
                        return page
                    },
                    act: function(page) {
                        var tip = part(page, "priceTip")
                        verify(tip.visible)
                        mouseClick(part(tip, "closeButton"))
                        verify(!tip.visible)
                        tryCompare(BossOrderRecordModel, "step2", false)
                    },
                    change: function() { BossOrderRecordModel.step2 = true },
                    check: function(page) { verify(part(page, "priceTip").visible) }
                },
                {
                    tag: "first-use guide, after it was finished",
                    make: function() {
                        BossOrderRecordModel.step1 = true
                        return orderWindow()
                    },
                    act: function(window) {
                        var guide = part(window.contentItem, "guide")
                        mouseClick(part(guide, "guideAgainButton"))
                        mouseClick(part(guide, "guideChatButton"))
                        verify(!guide.visible)
                        compare(BossOrderRecordModel.step1, false)
                    },
                    change: function() { BossOrderRecordModel.step1 = true },
                    check: function(window) {
                        var guide = part(window.contentItem, "guide")
                        verify(guide.visible)
                        // From its first step again.
                        verify(part(guide, "guidePicture").visible)
                        verify(part(guide, "guideAgainButton").visible)
                        verify(!part(guide, "guideChatButton").visible)
                        verify(!part(guide, "guideTip").visible)
                        window.close()
                    }
                },
                {
                    tag: "first-use guide's tip, after its close",
                    make: function() {
                        BossOrderRecordModel.step1 = true
                        return orderWindow()
                    },
                    act: function(window) {
                        var guide = part(window.contentItem, "guide")
                        mouseClick(part(guide, "guideAgainButton"))
                        mouseClick(part(part(guide, "guideTip"), "closeButton"))
                        verify(!guide.visible)
                    },
                    change: function() { BossOrderRecordModel.step1 = true },
                    check: function(window) {
                        var guide = part(window.contentItem, "guide")
                        mouseClick(part(guide, "guideAgainButton"))
                        verify(part(guide, "guideTip").visible)
                        window.close()
                    }
                },
                {
                    tag: "summon single choice, after a click",
                    make: summonWindow,
                    act: function(window) {
                        var config = condition(window, "position")
                        mouseClick(part(config, "tag0"))
                        compare(config.curIndex, 0)
                    },
                    change: function() { select("position", ["0", "0", "0", "0", "1"]) },
                    check: function(window) {
                        var config = condition(window, "position")
                        compare(config.curIndex, 4)
                        verify(part(config, "tag4").checked)
                        verify(!part(config, "tag0").checked)
                    }
                },
                {
                    tag: "summon multiple choice, after a click",
                    make: summonWindow,
                    act: function(window) {
                        var config = condition(window, "style")
                        mouseClick(part(config, "tag1"))
                        verify(part(config, "tag1").checked)
                    },
                    change: function() { select("style", ["0", "0", "1", "0", "0"]) },
                    check: function(window) {
                        var config = condition(window, "style")
                        verify(!part(config, "tag0").checked)
                        verify(!part(config, "tag1").checked)
                        verify(part(config, "tag2").checked)
                    }
                },
                {
                    tag: "summon introduction, after typing",
                    make: summonWindow,
                    act: function(window) {
                        var field = part(condition(window, "intro"), "intro")
                        compare(field.text, "娱乐局，开心就好")
                        field.forceActiveFocus()
                        field.cursorPosition = field.length
                        keyClick(Qt.Key_A)
                        compare(field.text, "娱乐局，开心就好a")
                    },
                    change: function() { select("intro", ["0", "0", "1"]) },
                    check: function(window) {
                        compare(part(condition(window, "intro"), "intro").text, "求带飞，会说话的来")
                    }
                },
                {
                    tag: "summon rank range, after a click",
                    make: summonWindow,
                    act: function(window) {
                        var config = condition(window, "level")
                        mouseClick(part(config, "level5"))
                        compare([config.begin, config.end], [3, 5])
                    },
                    change: function() {
                        createPremade.levelBegin = 0
                        createPremade.levelEnd = 1
                    },
                    check: function(window) {
                        var config = condition(window, "level")
                        compare([config.begin, config.end], [0, 1])
                    }
                },
                {
                    tag: "found user's follow state, after signalFollow",
                    make: function() { return userCard(false) },
                    act: function(card) {
                        searchViewModel.modelUser.signalFollow("42", true)
                        verify(card.followed)
                    },
                    // The list takes the follow, then the user is unfollowed elsewhere.
                    change: function() {
                        userRows.setProperty(0, "followed1", true)
                        userRows.setProperty(0, "followed1", false)
                    },
                    check: function(card) {
                        verify(!card.followed)
                        compare(part(card, "followButton").text, "关注")
                    }
                },
                {
                    tag: "found user's follow button, after a click",
                    make: function() { return userCard(true) },
                    act: function(card) {
                        var button = part(card, "followButton")
                        mouseClick(button)
                        compare(fakeCallLog.lastArgs("searchViewModel.modelUser", "followUser"), ["42", true])
                        verify(button.checked, "the state, until the list changes it")
                    },
                    change: function() { userRows.setProperty(0, "followed1", false) },
                    check: function(card) { verify(!part(card, "followButton").checked) }
                },
                {
                    tag: "profile editor's nickname and signature, after cancel",
                    make: function() {
                        var editor = createTemporaryObject(profileEditorComponent, scene)
                        verify(editor !== null)
                        waitForRendering(editor)
                        return editor
                    },
                    act: function(editor) {
                        typeInto(part(editor, "nicknameField"), "Wind")
                        typeInto(part(editor, "signField"), "Hello")
                        mouseClick(part(editor, "cancelButton"))
                        compare(part(editor, "nicknameField").text, "林间小鹿")
                        compare(part(editor, "signField").text, "唱歌的时候最快乐")
                    },
                    change: function(editor) {
                        var model = part(editor, "viewModel")
                        model.userName = "山间小鹿"
                        model.sign = "今天也想唱歌"
                    },
                    check: function(editor) {
                        compare(part(editor, "nicknameField").text, "山间小鹿")
                        compare(part(editor, "signField").text, "今天也想唱歌")
                        verify(!part(editor, "saveButton").enabled, "the model's own values are no edit")
                    }
                },
                {
                    tag: "order confirmation's balance, after sigBalanceStatus",
                    make: payCard,
                    act: balanceSignal,
                    change: function(host) { host.row.itemData = payData("2") },
                    check: function(host) {
                        compare(host.row.item.orderbalanceStatus, "2")
                        compare(part(host.row.item, "payButton").textStr, "确认支付")
                    }
                },
                {
                    // The list reads a row again whenever any of its roles
                    // changes: the old balance it still carries is no news.
                    tag: "order confirmation's balance from sigBalanceStatus, after the row is read again",
                    make: payCard,
                    act: balanceSignal,
                    change: function(host) { host.row.itemData = payData("1") },
                    check: function(host) {
                        compare(host.row.item.orderbalanceStatus, "0")
                        compare(part(host.row.item, "payButton").textStr, "立即充值")
                        verify(part(host.row.item, "shortage").visible)
                    }
                }
            ]
        }

        function test_followsTheModel(data) {
            var view = data.make()
            data.act(view)
            data.change(view)
            data.check(view)
        }
    }
}
