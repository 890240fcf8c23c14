import QtQuick 2.12
import QtQuick.Layouts 1.12

// Five seats: the host, then two pairs, the first pair wide apart.
Item {
    width: 392
    height: 286

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        SeatLoader {
            Layout.alignment: Qt.AlignHCenter
            seatModel: templateModel.seatModels[0]
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -10
            spacing: 103

            SeatLoader {
                seatModel: templateModel.seatModels[1]
            }

            SeatLoader {
                seatModel: templateModel.seatModels[2]
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            spacing: 25

            SeatLoader {
                seatModel: templateModel.seatModels[3]
            }

            SeatLoader {
                seatModel: templateModel.seatModels[4]
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
