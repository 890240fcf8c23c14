import QtQuick 2.12
import "../../../Common"
import "Seats.js" as Seats

// One microphone seat of a template: loads the seat view for the seat's UI
// kind. The seat views read `seatModel` and `emptySeatImage` from here by name.
Loader {
    id: root

    // The seat's `seatUI`.
    property var seatType: shownSeat().seatUI
    // The seat's model object (one element of templateModel.seatModels).
    property var seatModel
    // The picture of the avatar while the seat is empty.
    property var emptySeatImage: defaultEmptySeatImage(seatType)

    // The seat object, or an empty seat while there is none. Read afresh by
    // every binding: a seat object deleted by the room logic turns
    // `seatModel` null before any property holding it would follow.
    function shownSeat() {
        return Seats.orVacant(seatModel)
    }

    // The empty picture of a seat kind, for templates that override only some seats.
    function defaultEmptySeatImage(type) {
        return type === 7 ? "qrc:/resource/seat/boss_seat.png" : "qrc:/resource/seat/empty_seat_r54.png"
    }

    function viewFile(type) {
        switch (type) {
        case 2:
        case 3:
            return "BlindDateSeat.qml"
        case 7:
            return "BossSeat.qml"
        default:
            return "BaseSeat.qml"
        }
    }

    source: "qrc:/qml/ChatRoom/LeftArea/SeatArea/" + viewFile(seatType)

    // An emoji or a dice played over the seat.
    CommonAnimateImage {
        objectName: "seatAnimation"
        anchors.centerIn: parent
        width: 63
        height: 63
        z: 1
        visible: root.shownSeat().isPlay
        playing: visible
        cacheSource: root.shownSeat().animateUrl
    }
}
