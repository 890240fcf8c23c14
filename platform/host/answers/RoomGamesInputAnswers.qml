import QtQml 2.12

// The input row's part in the room games: its game button asks for the game
// entry, and while a draw-and-guess turn is drawn what the user says in the
// room is a guess (the game window has no input of its own).
QtObject {
    property string calls: "RoomInputAreaQmlModel"
    property QtObject fake: RoomInputAreaQmlModel

    function onGameBoxClicked() {
        GameListModel.showEntry()
    }

    function sendMsg(text) {
        hostAnswers.table("GuessInModel")._guess(text)
    }
}
