import QtQml 2.12

// One player slot of `GuessInModel.gamerList`.
QtObject {
    // A free slot.
    property bool gamerEmpty: false
    // The player is present.
    property bool gamerIn: true
    property string avaString: ""
    property string uid: ""
    property int totalScore: 0
    // 0 none, 2 drawing, any other value choosing a word.
    property int status: 0
    // The player is speaking.
    property bool waveVisible: false

    // One answer of the player.
    signal sigAnswer(bool answerRight, int score, string answerStr)
}
