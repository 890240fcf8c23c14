import QtQml 2.12
import QtQml.Models 2.12

// Teammate-summon setup of a personal room: the games (rows gameId,
// gameName, gameIcon), the current game's team conditions as parallel
// arrays, and the choices. A multiple choice is refused past three tags (its
// answer is the call's result); the room logic's other answers (the summon
// window, a game's conditions, the summon) are the host's table
// createPremadeAnswers.
ListModel {
    id: root

    property int gameCount: count
    property string curGameId: "1"
    property int configCount: tagKeys.length
    property var tagKeys: []
    property var tagNames: []
    property var tagLists: []
    property var isMultis: []
    property var selected: []
    property int levelBegin: -1
    property int levelEnd: -1
    property bool rankMode: true
    property bool enableCalling: true

    // Sample conditions of each game, by game id (a game not listed has none).
    property var gameConditions: ({
        "1": {
            tagKeys: ["level", "intro", "position", "style"],
            tagNames: ["段位要求", "队伍介绍", "位置", "风格"],
            tagLists: [["青铜", "白银", "黄金", "铂金", "钻石", "星耀", "王者"],
                       ["一起上分，欢迎小伙伴", "娱乐局，开心就好", "求带飞，会说话的来"],
                       ["打野", "中路", "射手", "辅助", "对抗路"],
                       ["温柔", "幽默", "技术流", "话痨", "安静"]],
            isMultis: [false, false, false, true],
            selected: [["0", "0", "0", "0", "0", "0", "0"], ["0", "1", "0"], ["0", "0", "0", "1", "0"],
                       ["1", "0", "0", "0", "0"]],
            levelBegin: 1, levelEnd: 2
        },
        "2": {
            tagKeys: ["level", "mode"],
            tagNames: ["段位要求", "模式"],
            tagLists: [["青铜", "白银", "黄金", "铂金", "钻石", "星钻", "皇冠", "王牌", "战神"],
                       ["经典", "娱乐", "团竞"]],
            isMultis: [false, false],
            selected: [["0", "0", "0", "0", "0", "0", "0", "0", "0"], ["1", "0", "0"]],
            levelBegin: -1, levelEnd: -1
        }
    })

    signal popup()
    signal unshow()
    signal gameChanged()
    signal multiExecusive(string key, var tags)

    // Makes a game current with its sample conditions; tests call it to start
    // from a known game. Emits nothing.
    function loadGame(gameId) {
        var game = gameConditions[gameId] || { tagKeys: [], tagNames: [], tagLists: [], isMultis: [],
                                               selected: [], levelBegin: -1, levelEnd: -1 }
        curGameId = gameId
        levelBegin = game.levelBegin
        levelEnd = game.levelEnd
        tagNames = game.tagNames
        tagLists = game.tagLists
        isMultis = game.isMultis
        // Copied: choices change them, and the samples stay as they are.
        selected = game.selected.map(function(choices) { return choices.slice() })
        // Last: the condition count follows it, so views see the new arrays first.
        tagKeys = game.tagKeys
    }

    // Opens the summon settings of the premade team.
    function qryMatchConfig() {
        fakeCallLog.record("createPremade", "qryMatchConfig", [])
    }

    // Stops summoning team-mates.
    function dismissTeam() {
        fakeCallLog.record("createPremade", "dismissTeam", [])
    }

    function setCurGame(gameId, gameName) {
        fakeCallLog.record("createPremade", "setCurGame", [gameId, gameName])
    }

    function chooseSection(tagKey, begin, end) {
        fakeCallLog.record("createPremade", "chooseSection", [tagKey, begin, end])
    }

    function chooseTag(tagKey, text) {
        fakeCallLog.record("createPremade", "chooseTag", [tagKey, text])
    }

    // Whether the tag is now chosen: a chosen tag is let go; a fourth is refused.
    function chooseMultiTag(tagKey, text) {
        fakeCallLog.record("createPremade", "chooseMultiTag", [tagKey, text])
        var index = tagKeys.indexOf(tagKey)
        if (index < 0)
            return false
        var chosen = selected[index]
        var at = tagLists[index].indexOf(text)
        if (at < 0)
            return false
        if (chosen[at] === "1") {
            chosen[at] = "0"
            return false
        }
        if (chosen.filter(function(entry) { return entry === "1" }).length >= 3)
            return false
        chosen[at] = "1"
        return true
    }

    function createTeam() {
        fakeCallLog.record("createPremade", "createTeam", [])
    }

    ListElement { gameId: "1"; gameName: "王者荣耀"; gameIcon: "qrc:/host/sample/category_honor.png" }
    ListElement { gameId: "2"; gameName: "和平精英"; gameIcon: "qrc:/host/sample/category_peace.png" }
    ListElement { gameId: "3"; gameName: "英雄联盟"; gameIcon: "qrc:/host/sample/category_lol.png" }

    Component.onCompleted: loadGame(curGameId)
}
