import QtQml 2.12

// The second name the draw-and-guess whiteboard reads its hints through.
QtObject {
    // The hint shown to everyone.
    property string answerTips: "提示：3个字，植物"
    // The user guessed right.
    property bool isAnswerCorrect: false
    // The word shown in the right-answer pill.
    property string answer: "向日葵"
    // The drawer's hint before the first stroke.
    property string tipsBeforeStart: "按住鼠标左键开始作画"
}
