import QtQuick 2.12

// Stands for a SeatLoader: the names a seat view reads in it, with the sample
// room's first seat.
Item {
    id: mainview

    property var seatModel: templateModel.seatModels[0]
    property var emptySeatImage: "qrc:/resource/seat/empty_seat_r54.png"

    width: 1280
    height: 800
}
