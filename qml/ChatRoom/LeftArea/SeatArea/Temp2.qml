import QtQuick 2.12

// The intimate room: two seats, over a heart while the pair is sleep-linked;
// the room logic opens the friend chooser for the second seat.
Item {
    width: 264
    height: 190

    Image {
        id: intimateBack
        objectName: "intimateBack"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 160
        height: 142
        visible: ChatRoomIntimatModel.isSleepLink && RoomToolBarQmlModel.personalType === 2
        source: "qrc:/resource/seat/intimate_back.png"

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 59
            width: 104
            height: 35
            source: "qrc:/resource/seat/intimate_heart.png"
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 42
        spacing: 80

        SeatLoader {
            seatModel: templateModel.seatModels[0]
        }

        SeatLoader {
            seatModel: templateModel.seatModels[1]
            emptySeatImage: "qrc:/resource/seat/intimate_seat.png"
        }
    }

    SeatChooseFriend {
        id: chooser
        objectName: "seatChooseFriend"
    }

    Connections {
        target: templateModel
        function onPopSelectIntimateFriend() {
            chooser.show()
        }
    }
}
