import QtQuick 2.12
import QtQuick.Layouts 1.12

// Six seats in two rows of three over the room's backdrop.
Item {
    width: 392
    height: 216

    Image {
        anchors.fill: parent
        source: "qrc:resource/chatroom/premade/BG.png"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: 2

            Row {
                id: seatRow

                readonly property int firstSeat: 3 * index

                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                spacing: 34

                Repeater {
                    model: 3

                    SeatLoader {
                        seatModel: templateModel.seatModels[seatRow.firstSeat + index]
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
