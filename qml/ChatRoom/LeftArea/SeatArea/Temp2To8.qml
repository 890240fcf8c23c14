import QtQuick 2.12
import QtQuick.Layouts 1.12

// Ten seats: two hosts a seat apart, then two rows of four.
Item {
    width: 392
    height: 284

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.alignment: Qt.AlignHCenter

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

        Row {
            spacing: 8

            Repeater {
                model: 4

                SeatLoader {
                    seatModel: templateModel.seatModels[6 + index]
                }
            }
        }
    }
}
