import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM/sessionList"
import "qrc:/qml/MainSpace/BossOrderRecord"
import "qrc:/qml/ChatRoom/PopupWindow"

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
                }
            ]
        }

        function test_followsTheModel(data) {
            var view = data.make()
            data.act(view)
            data.change()
            data.check(view)
        }
    }
}
