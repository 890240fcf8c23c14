import QtQuick 2.12
import QtQuick.Layouts 1.12

// Nine seats: the host alone, then two rows of four.
Item {
    width: 392
    height: 284

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        SeatLoader {
            Layout.alignment: Qt.AlignHCenter
            seatModel: templateModel.seatModels[0]
        }

        Row {
            spacing: 8

            Repeater {
                model: 4

                SeatLoader {
                    seatModel: templateModel.seatModels[1 + index]
                }
            }
        }

        Row {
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
