import QtQml 2.12

// The draw-and-guess rows of the room feed: "开始游戏" takes the user to
// the game as it stands (a forming team's invitation, the running game) or
// starts an invitation of the user's own.
QtObject {
    // The rows record their clicks under the feed's name; the rows, not the
    // feed, carry the action, so no fake is named for the check.
    property string calls: "normalMsgModel"

    function onGameClicked() {
        hostAnswers.table("GuessModel")._openCurrent()
    }
}
