import QtQml 2.12
import "Seating.js" as Seating

// What the room logic does when a seat is clicked (the seats are recorded as
// "templateModel.seatModels[<index>]").
QtObject {
    property string calls: "templateModel\\.seatModels\\[\\d+\\]"
    // The seats' actions are checked against a seat.
    property QtObject fake: templateModel.seatModels[0]

    function _index() {
        return Number(/\[(\d+)\]/.exec(hostAnswers.caller)[1])
    }

    // An empty seat takes the user; a taken or locked seat opens the user's
    // card or the seat's menu, which lie outside the client (a radio room's
    // guard seats excepted).
    function onSeatClicked(x, y) {
        var index = _index()
        // The blind-date host publishing a guest's choice.
        if (hostAnswers.table("BlindDateFlow")._publish(index))
            return
        // A radio room's guard seat is for the host's guards.
        if (hostAnswers.table("guardRankEntry")._guardSeatClicked(index))
            return
        if (templateModel.seatModels[index].seatState === 0)
            Seating.takeSeat(index)
        else
            hostAnswers.unavailable()
    }

    // The seat's menu of the room manager.
    function onSeatRightClicked(x, y) {
        hostAnswers.unavailable()
    }
}
