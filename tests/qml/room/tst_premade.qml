import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/PopupWindow"

// Teammate summon: the games, the rank range rule, the introduction, single
// and multiple tags, and the summon window shown and closed by its model.
TestCase {
    id: testCase

    name: "Premade"
    when: windowShown
    width: 480
    height: 700

    Component {
        id: configComponent

        PremadeConfig {}
    }

    Component {
        id: gameListComponent

        PremadeGameList {}
    }

    Component {
        id: windowComponent

        CreatePremade {}
    }

    readonly property var ranks: ["青铜", "白银", "黄金", "铂金", "钻石", "星耀", "王者"]

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function names(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push("段" + i)
        return list
    }

    function createConfig(properties) {
        var config = createTemporaryObject(configComponent, testCase.parent, properties)
        verify(config !== null)
        return config
    }

    function init() {
        createPremade.loadGame("1")
        createPremade.rankMode = true
        createPremade.enableCalling = true
        fakeCallLog.clear()
    }

    // --- rank range ---

    function test_rankRule_data() {
        return [
            { tag: "one click", clicks: [2], begin: 2, end: 2 },
            { tag: "2nd then 6th", clicks: [1, 5], begin: 3, end: 5 },
            { tag: "2nd, 6th, then 1st", clicks: [1, 5, 0], begin: 0, end: 2 },
            { tag: "range of three, its last", clicks: [1, 3, 3], begin: 3, end: 3 },
            { tag: "range of three, its first", clicks: [1, 3, 1], begin: 1, end: 1 },
            { tag: "range of two, its last", clicks: [1, 2, 2], begin: 2, end: 2 },
            { tag: "range of two, its first", clicks: [1, 2, 1], begin: 1, end: 1 },
            { tag: "inside the range", clicks: [1, 3, 2], begin: 1, end: 2 },
            { tag: "before the range", clicks: [4, 5, 3], begin: 3, end: 5 }
        ]
    }

    function test_rankRule(data) {
        var config = createConfig({ tagKey: "level", tagName: "段位要求", tagList: ranks, begin: -1, end: -1,
                                    selected: [] })
        compare(child(config, "range").visible, false)
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(child(config, "level" + data.clicks[i]))
        compare(config.begin, data.begin)
        compare(config.end, data.end)
        compare(fakeCallLog.countOf("createPremade", "chooseSection"), data.clicks.length)
        compare(fakeCallLog.lastArgs("createPremade", "chooseSection"), ["level", data.begin, data.end])
        compare(child(config, "range").text,
                data.begin === data.end ? ranks[data.begin] : ranks[data.begin] + "-" + ranks[data.end])
        var step = 24 + config.levelMargin
        compare(child(config, "rangeMark").width, Math.max(0, (data.end - data.begin) * step - 24))
        compare(child(config, "beginKnob").x, data.begin * step - (data.begin === data.end ? 3 : 0))
        compare(child(config, "endKnob").x, data.end * step + (data.begin === data.end ? 3 : 0))
    }

    function test_levelMargin_data() {
        return [
            { tag: "7 choices", count: 7, margin: 29 },
            { tag: "8 choices", count: 8, margin: 29 },
            { tag: "9 choices", count: 9, margin: 24 },
            { tag: "12 choices", count: 12, margin: 10 }
        ]
    }

    function test_levelMargin(data) {
        var config = createConfig({ tagKey: "level", tagList: names(data.count), selected: [] })
        createPremade.gameChanged()
        compare(config.levelMargin, data.margin)
        var row = child(config, "rank")
        verify(row.width <= 408, row.width)
        if (data.count > 8)
            verify(row.width > 390, row.width)
    }

    function test_rankHiddenOutsideRankMode() {
        var config = createConfig({ tagKey: "level", tagList: ranks, selected: [] })
        compare(config.visible, true)
        createPremade.rankMode = false
        compare(config.visible, false)
    }

    // --- introduction ---

    function test_introduction_data() {
        return [
            { tag: "wraps to the first", intros: ["一起上分", "娱乐局", "求带飞"], selected: ["0", "1", "0"],
              shown: "娱乐局", next: ["一起上分", "娱乐局", "求带飞", "一起上分"] },
            { tag: "the only one", intros: ["一起上分"], selected: ["1"],
              shown: "一起上分", next: ["一起上分", "一起上分"] },
            { tag: "none chosen", intros: ["一起上分", "娱乐局"], selected: ["0", "0"],
              shown: "", next: ["一起上分", "娱乐局"] }
        ]
    }

    function test_introduction(data) {
        var config = createConfig({ tagKey: "intro", tagList: data.intros, selected: data.selected })
        var field = child(config, "intro")
        compare(field.text, data.shown)
        fakeCallLog.clear()
        for (var i = 0; i < data.next.length; ++i) {
            // The text and the icon both move on.
            mouseClick(child(config, i % 2 ? "refreshIntro" : "nextIntro"))
            compare(field.text, data.next[i])
            compare(fakeCallLog.countOf("createPremade", "chooseTag"), i + 1)
            compare(fakeCallLog.lastArgs("createPremade", "chooseTag"), ["intro", data.next[i]])
        }
        // Typed by the owner.
        field.text = "自己写的介绍"
        compare(fakeCallLog.lastArgs("createPremade", "chooseTag"), ["intro", "自己写的介绍"])
    }

    // "换一个" after the owner typed shows the next introduction, the only one included.
    function test_nextAfterTyping_data() {
        return [
            { tag: "several", intros: ["一起上分", "娱乐局"], selected: ["1", "0"], next: "一起上分" },
            { tag: "the only one", intros: ["一起上分"], selected: ["1"], next: "一起上分" }
        ]
    }

    function test_nextAfterTyping(data) {
        var config = createConfig({ tagKey: "intro", tagList: data.intros, selected: data.selected })
        var field = child(config, "intro")
        if (data.intros.length === 1)
            mouseClick(child(config, "nextIntro"))
        field.forceActiveFocus()
        field.cursorPosition = field.length
        keyClick(Qt.Key_A)
        fakeCallLog.clear()
        mouseClick(child(config, "nextIntro"))
        compare(field.text, data.next)
        compare(fakeCallLog.lastArgs("createPremade", "chooseTag"), ["intro", data.next])
    }

    // --- tags ---

    function test_singleTags() {
        var config = createConfig({ tagKey: "position", tagList: ["打野", "中路", "射手"], isMulti: false,
                                    selected: ["1", "0", "1"] })
        // The last chosen one.
        compare(config.curIndex, 2)
        compare(child(config, "tag2").checked, true)
        mouseClick(child(config, "tag0"))
        compare(config.curIndex, 0)
        compare(fakeCallLog.lastArgs("createPremade", "chooseTag"), ["position", "打野"])
        compare(child(config, "tag0").checked, true)
        compare(child(config, "tag2").checked, false)
        // The chosen one again stays chosen.
        mouseClick(child(config, "tag0"))
        compare(child(config, "tag0").checked, true)
        mouseClick(child(config, "tag1"))
        compare(child(config, "tag0").checked, false)
        compare(child(config, "tag1").checked, true)
    }

    function styleConfig() {
        // The fake's "style" condition: multiple choice, the first tag chosen, at most three.
        var index = createPremade.tagKeys.indexOf("style")
        return createConfig({ tagKey: "style", tagList: createPremade.tagLists[index], isMulti: true,
                              selected: createPremade.selected[index] })
    }

    function test_multipleTags() {
        var config = styleConfig()
        compare(child(config, "tag0").checked, true)
        mouseClick(child(config, "tag1"))
        mouseClick(child(config, "tag2"))
        compare(child(config, "tag1").checked, true)
        compare(child(config, "tag2").checked, true)
        // A fourth: the model refuses it.
        mouseClick(child(config, "tag3"))
        compare(fakeCallLog.lastArgs("createPremade", "chooseMultiTag"), ["style", "话痨"])
        compare(child(config, "tag3").checked, false)
        // A chosen one is let go.
        mouseClick(child(config, "tag0"))
        compare(child(config, "tag0").checked, false)
    }

    function test_multiExecusive_data() {
        return [
            { tag: "own key", key: "style", unchecked: [0, 1] },
            { tag: "another key", key: "position", unchecked: [] }
        ]
    }

    function test_multiExecusive(data) {
        var config = styleConfig()
        mouseClick(child(config, "tag1"))
        mouseClick(child(config, "tag2"))
        createPremade.multiExecusive(data.key, ["温柔", "幽默"])
        for (var i = 0; i < 3; ++i)
            compare(child(config, "tag" + i).checked, data.unchecked.indexOf(i) === -1, "tag " + i)
    }

    function test_gameChangedResets() {
        // Apart, so that no click lands on another condition.
        var level = createConfig({ tagKey: "level", tagList: ranks, begin: -1, end: -1, selected: [] })
        var single = createConfig({ y: 120, tagKey: "position", tagList: ["打野", "中路"], selected: ["0", "1"] })
        var intro = createConfig({ y: 220, tagKey: "intro", tagList: ["a", "b"], selected: ["0", "0"] })
        mouseClick(child(level, "level5"))
        mouseClick(child(single, "tag0"))
        mouseClick(child(intro, "nextIntro"))
        compare([level.begin, level.end, single.curIndex, intro.descIndex], [5, 5, 0, 0])
        createPremade.levelBegin = 2
        createPremade.levelEnd = 4
        createPremade.gameChanged()
        compare(level.begin, 2)
        compare(level.end, 4)
        compare(single.curIndex, 1)
        compare(intro.descIndex, -1)
        compare(child(intro, "intro").text, "")
        compare(child(single, "tag1").checked, true)
        compare(child(single, "tag0").checked, false)
    }

    // --- games ---

    function test_games() {
        var list = createTemporaryObject(gameListComponent, testCase.parent)
        var honor = child(list, "game_1")
        var peace = child(list, "game_2")
        compare(child(honor, "currentMark").visible, true)
        compare(child(peace, "currentMark").visible, false)
        mouseClick(peace)
        compare(fakeCallLog.lastArgs("createPremade", "setCurGame"), ["2", "和平精英"])
        // The model's answer: that game is current.
        createPremade.curGameId = "2"
        compare(child(honor, "currentMark").visible, false)
        compare(child(peace, "currentMark").visible, true)
    }

    // --- the window ---

    function test_window() {
        var window = createTemporaryObject(windowComponent, testCase.parent)
        compare(window.visible, false)
        createPremade.popup()
        tryCompare(window, "visible", true)
        compare(window.width, 440)
        compare(window.height, 634)
        compare(window.windowTitle, "我要召唤队友")
        var conditions = child(window.contentItem, "conditions")
        compare(findChild(conditions, "config3").tagKey, "style")
        var call = child(window.contentItem, "callButton")
        compare(call.enabled, true)
        createPremade.enableCalling = false
        compare(call.enabled, false)
        createPremade.enableCalling = true
        mouseClick(call)
        compare(fakeCallLog.countOf("createPremade", "createTeam"), 1)
        // The room logic's answer closes the window.
        createPremade.unshow()
        compare(window.visible, false)
    }

    function test_windowFollowsGames() {
        var window = createTemporaryObject(windowComponent, testCase.parent)
        createPremade.popup()
        tryCompare(window, "visible", true)
        createPremade.loadGame("2")
        createPremade.gameChanged()
        var conditions = child(window.contentItem, "conditions")
        tryCompare(findChild(conditions, "config1"), "tagKey", "mode")
        compare(findChild(conditions, "config2"), null)
        createPremade.unshow()
        compare(window.visible, false)
    }
}
