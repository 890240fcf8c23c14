import QtQuick 2.12

// Blind date with eight guests: the host's half over two rows of guest seats.
Item {
    width: 425
    height: topHalf.height + 188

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

        Item {
            width: 1
            height: 4
        }

        Row {
            objectName: "guestRow2"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: 4

                SeatLoader {
                    seatModel: templateModel.seatModels[5 + index]
                }
            }
        }
    }
}
