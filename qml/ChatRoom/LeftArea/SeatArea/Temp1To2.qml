import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../../Common"

// The radio room: the programme panel with the host and guest seats, the
// guard bar with the last two seats, and the countdown played on request.
Item {
    id: root

    readonly property var seatModels: templateModel.seatModels
    readonly property int seatCount: seatModels ? seatModels.length : 0
    // Seats in the programme panel; the last two sit in the guard bar.
    readonly property int panelSeats: Math.max(0, seatCount - 2)
    readonly property bool noProgramme: RoomLeftQmlModel.mainTitle === ""

    width: 393
    height: 158 + 74 + 11

    Column {
        y: 11
        width: parent.width
        spacing: 0

        Image {
            objectName: "programmePanel"
            width: parent.width
            height: 158
            source: "qrc:/resource/chatroom/seatArea/FM_back.png"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.topMargin: 12
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    spacing: 8

                    Image {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 15
                        source: "qrc:/resource/chatroom/seatArea/left_arrow.png"
                    }

                    PlainText {
                        objectName: "programmeTitle"
                        Layout.maximumWidth: 200
                        elide: Text.ElideRight
                        text: root.noProgramme ? "敬请期待" : RoomLeftQmlModel.mainTitle
                        color: "#FFD476"
                        font.pixelSize: 16
                    }

                    Image {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 15
                        source: "qrc:/resource/chatroom/seatArea/right_arrow.png"
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    PlainText {
                        objectName: "programmeTime"
                        text: "本档时间：" + RoomLeftQmlModel.timeDes
                        color: "#80FFFFFF"
                        font.pixelSize: 12
                    }
                }

                RowLayout {
                    Layout.leftMargin: 16
                    spacing: 2

                    AnimatedImage {
                        Layout.preferredWidth: 14
                        Layout.preferredHeight: 14
                        source: "qrc:/resource/chatroom/seatArea/wave.apng"
                        // Waits while not shown: its frames would still make the window draw.
                        paused: !visible
                    }

                    PlainText {
                        objectName: "programmeSubtitle"
                        text: root.noProgramme ? "栏目即将抵达" : RoomLeftQmlModel.subTitle
                        color: "#50E3DC"
                        font.pixelSize: 10
                    }
                }

                Item {
                    Layout.fillHeight: true
                }

                Row {
                    objectName: "panelSeats"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 20
                    spacing: 46

                    Repeater {
                        model: root.panelSeats

                        SeatLoader {
                            seatModel: root.seatModels[index]
                            emptySeatImage: index === 1 ? "qrc:/resource/chatroom/seatArea/guest_empty.png"
                                                        : defaultEmptySeatImage(seatType)
                        }
                    }
                }
            }

            AnimatedImage {
                objectName: "frequency"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 83
                width: 41
                height: 12
                visible: root.seatCount === 4
                source: "qrc:/resource/chatroom/seatArea/control_frequency.png"
            }
        }

        Image {
            objectName: "guardBar"
            width: parent.width
            height: 74
            source: "qrc:/resource/chatroom/seatArea/guard_back.png"

            GuardRankEntry {
                objectName: "guardRankEntry"
                anchors.left: parent.left
                anchors.leftMargin: 28
                anchors.verticalCenter: parent.verticalCenter
            }

            SeatLoader {
                objectName: "guardSeat0"
                anchors.right: parent.right
                anchors.rightMargin: 96
                anchors.verticalCenter: parent.verticalCenter
                scale: 0.7
                seatModel: root.seatModels[root.panelSeats]
                emptySeatImage: "qrc:/resource/chatroom/seatArea/empty_status.png"
            }

            SeatLoader {
                objectName: "guardSeat1"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                scale: 0.7
                seatModel: root.seatModels[root.panelSeats + 1]
                emptySeatImage: "qrc:/resource/chatroom/seatArea/empty_status.png"
            }
        }
    }

    // Played once per request; the room logic waits for its end.
    CommonAnimateImage {
        id: countDown
        objectName: "countDown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 160
        height: 160
        visible: false
        playing: false
        playCount: 1
        cacheSource: "qrc:/resource/seat/321.gif"

        // Passes that end while hidden (the picture settling at creation) are
        // no countdown the room logic asked for.
        onPlayEnd: {
            if (!visible)
                return
            visible = false
            templateModel.onMovieFinished()
        }
    }

    Connections {
        target: templateModel
        function onSigShowCountDown() {
            countDown.visible = true
            countDown.replay()
        }
    }
}
