import QtQml 2.12
import "seat"

// Current seat template, blind-date flow and room-mode prompts. The sample
// room is a radio room: host, guest and the two guard seats.
QtObject {
    id: root

    property bool isPKModel: false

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

    function onMovieFinished() {
        fakeCallLog.record("templateModel", "onMovieFinished", [])
    }

    function onInviteUser(uid) {
        fakeCallLog.record("templateModel", "onInviteUser", [uid])
    }
}
