import QtQml 2.12
import "seat"

// Current seat template, blind-date flow and room-mode prompts. The sample
// room is a radio room: host, guest and the two guard seats.
QtObject {
    id: root

    property bool isPKModel: false

    // Blind-date flow (blind-date templates only). The user hosts the date.
    property bool isCurrentHost: true
    property bool resetBtnVisible: true
    property bool nextStepBtnVisible: true
    property string nextStepBtnText: qsTr("下一步")
    // 0 before the duel, 1 during the duel, above 1 during the punishment.
    property int blindPKStep: 0
    property bool startPKEnabled: false
    // 0 preparation, 1 choosing, 2 and above reveal.
    property int currentStep: 0
    // The choosing step's label.
    property string selectText: qsTr("选择心动")

    // One object per seat, in the template's seat order.
    property var seatModels: [hostSeat, guestSeat, firstGuardSeat, secondGuardSeat]

    property SeatModel hostSeat: SeatModel {
        seatState: 1
        avaImage: "qrc:/host/sample/user_moon.png"
        seatNo: "主持"
        seatNick: "月亮不睡我不睡"
    }
    property SeatModel guestSeat: SeatModel {
        seatNo: "2"
        seatEmptyDesc: qsTr("嘉宾位")
    }
    property SeatModel firstGuardSeat: SeatModel {
        seatState: 1
        avaImage: "qrc:/host/sample/user_star.png"
        seatNick: "星星不眨眼"
        seatMute: true
    }
    property SeatModel secondGuardSeat: SeatModel {
        seatState: 2
        seatEmptyDesc: qsTr("守护位")
    }

    // The user took a seat (restores a minimised room page).
    signal selfUpSeat()
    // Plays the radio template's countdown; it answers with onMovieFinished.
    signal sigShowCountDown()
    // Opens the intimate template's friend chooser.
    signal popSelectIntimateFriend()
    // The host of a new radio room picks single- or double-host seating.
    signal selectFmModel()
    // The host is to pick the blind-date duel's length.
    signal choosePKTime()
    // A duel ended: winner is the winning side (0 male, 1 female) or -1 for a
    // draw; avatars, nicknames and genders are indexed by side (a gender of 1
    // is male).
    signal showPKResult(int winner, var avatars, var nicknames, var genders)

    function onMovieFinished() {
        fakeCallLog.record("templateModel", "onMovieFinished", [])
    }

    function onInviteUser(uid) {
        fakeCallLog.record("templateModel", "onInviteUser", [uid])
    }

    function onReset() {
        fakeCallLog.record("templateModel", "onReset", [])
    }

    function onNextStep() {
        fakeCallLog.record("templateModel", "onNextStep", [])
    }

    function onStartPK() {
        fakeCallLog.record("templateModel", "onStartPK", [])
    }

    function stopBlindPK() {
        fakeCallLog.record("templateModel", "stopBlindPK", [])
    }

    function stopPKPunish() {
        fakeCallLog.record("templateModel", "stopPKPunish", [])
    }

    // true for the duel mode, false for the normal mode.
    function switchBlindMode(isPK) {
        fakeCallLog.record("templateModel", "switchBlindMode", [isPK])
    }

    function onPKTimeClicked(index) {
        fakeCallLog.record("templateModel", "onPKTimeClicked", [index])
    }

    function startBlindPK(seconds) {
        fakeCallLog.record("templateModel", "startBlindPK", [seconds])
    }
}
