import QtQuick 2.12

// Blind date with four guests: the host's half over one row of guest seats.
Item {
    width: 425
    height: topHalf.height + 92

    Column {
        anchors.fill: parent
        spacing: 0

        BlindTopHalf {
            id: topHalf
        }

        Row {
            objectName: "guestRow1"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: 4

                SeatLoader {
                    seatModel: templateModel.seatModels[1 + index]
                }
            }
        }
    }
}
