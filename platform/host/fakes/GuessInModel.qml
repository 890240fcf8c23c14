import QtQml 2.12
import "guess"

// The running draw-and-guess game: its state, players, words and ranking,
// and the drawing of the whiteboard. The strokes the user draws are only
// recorded: like the outside model, it never sends the drawer's own stroke
// back to the drawer's board.
QtObject {
    id: root

    // 0 rules, 1 choosing a word, 2 drawing, 3 the answer, 4 the end.
    property int gameState: 0
    property int gamerCount: gamerList.length
    // The user takes part.
    property bool isIngame: true
    property var gamerList: []
    // The user draws this turn.
    property bool isDrawer: false
    property var chooseWords: [
        { id: 11, answer: "长颈鹿" },
        { id: 12, answer: "向日葵" },
        { id: 13, answer: "火锅" },
        { id: 14, answer: "风筝" }
    ]
    property string chooserAva: "qrc:/host/sample/user_star.png"
    property string chooserNick: "星星不眨眼"
    property string answer: "向日葵"
    property bool hasDrawData: true
    property var rankItems: [
        { avatar: "qrc:/host/sample/user_star.png", nickname: "星星不眨眼", score: 12 },
        { avatar: "qrc:/host/sample/user_moon.png", nickname: "月亮不睡我不睡", score: 9 },
        { avatar: "qrc:/host/sample/avatar.png", nickname: "晚风", score: 5 },
        { avatar: "qrc:/host/sample/avatar.png", nickname: "路过的猫", score: 2 }
    ]
    property bool hasReward: true
    // The drawer has not drawn yet this turn.
    property bool firstDraw: true
    // Whether quitGame and clean call the function they are given; tests
    // hold it back to see that the views wait for it.
    property bool callsBack: true

    property Component gamer: Component {
        Gamer {}
    }

    // Show and activate the game window.
    signal sigShowWindow()
    // Restart the countdown (seconds).
    signal sigCountDown(int maxCount, int currentCount)
    // A received stroke: normalised points, thickness, colour.
    signal sigRecvPoints(var points, int currentWidth, string currentColor)
    signal sigClean()

    function quitGame(callBack) {
        fakeCallLog.record("GuessInModel", "quitGame", [])
        if (callsBack)
            callBack()
    }

    function onWindowShow() {
        fakeCallLog.record("GuessInModel", "onWindowShow", [])
    }

    function showUserCard(uid) {
        fakeCallLog.record("GuessInModel", "showUserCard", [uid])
    }

    function chooseWord(id) {
        fakeCallLog.record("GuessInModel", "chooseWord", [id])
    }

    function capture(x, y) {
        fakeCallLog.record("GuessInModel", "capture", [x, y])
    }

    function startDraw() {
        fakeCallLog.record("GuessInModel", "startDraw", [])
    }

    function emitpoint(color, thick) {
        fakeCallLog.record("GuessInModel", "emitpoint", [color, thick])
        firstDraw = false
    }

    function clean(callBack) {
        fakeCallLog.record("GuessInModel", "clean", [])
        if (callsBack)
            callBack()
    }

    Component.onCompleted: {
        var players = [
            { avaString: "qrc:/host/sample/user_star.png", uid: "20002", totalScore: 12, status: 2, waveVisible: true },
            { avaString: "qrc:/host/sample/user_moon.png", uid: "20003", totalScore: 9 },
            { avaString: "qrc:/host/sample/avatar.png", uid: "20004", totalScore: 5, gamerIn: false },
            { gamerEmpty: true, gamerIn: false }
        ]
        var list = []
        for (var i = 0; i < players.length; ++i)
            list.push(gamer.createObject(root, players[i]))
        gamerList = list
    }
}
