import QtQuick 2.12
import QtQuick.Layouts 1.12

// Six seats: two hosts a seat apart, then a row of four.
Item {
    width: 392
    height: 188

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            SeatLoader {
                seatModel: templateModel.seatModels[0]
            }

            Item {
                Layout.preferredWidth: 92
            }

            SeatLoader {
                seatModel: templateModel.seatModels[1]
            }
        }

        Row {
            spacing: 8

            Repeater {
                model: 4

                SeatLoader {
                    seatModel: templateModel.seatModels[2 + index]
                }
            }
        }
    }
}
