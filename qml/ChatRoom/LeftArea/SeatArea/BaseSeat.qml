import QtQuick 2.12
import "../../../Common"
import "Seats.js" as Seats

// An ordinary microphone seat: avatar with its frames, number and name, the
// speaking wave and the honour picture. Reads `seatModel` and `emptySeatImage`
// of its SeatLoader by name; clicks go to the seat's model in screen coordinates.
Item {
    id: root

    readonly property bool taken: seat().seatState === 1
    readonly property color textColor: taken ? "white" : "#80FFFFFF"

    // The seat object, or an empty seat while there is none (read afresh by
    // every binding, as a deleted seat object turns `seatModel` null).
    function seat() {
        return Seats.orVacant(seatModel)
    }

    width: 92
    height: 92

    CommonAnimateImage {
        objectName: "voiceWave"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: 83
        height: 83
        suffix: ".apng"
        cacheSource: seat().voiceWave
        visible: seat().waveVisible
        playing: seat().waveVisible
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 15
        spacing: 5

        AnimationAvaItem {
            id: avatar
            objectName: "avatar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            imageCrop: true
            avaImageSource: seat().seatState === 0 ? emptySeatImage
                          : seat().seatState === 1 ? seat().avaImage
                          : "qrc:/resource/seat/locked_seat_r54.png"

            Rectangle {
                objectName: "offlineVeil"
                anchors.fill: parent
                radius: width / 2
                color: "#66000000"
                visible: seat().isOffline

                Image {
                    anchors.centerIn: parent
                    source: "qrc:/resource/seat/icon_networkerror_20.png"
                }
            }

            CommonImage {
                objectName: "seatBorder"
                anchors.centerIn: parent
                width: 76
                height: 76
                sourceSize: Qt.size(76, 76)
                imageCrop: true
                cacheSource: seat().seatBorder
            }

            CommonImage {
                objectName: "seatIdentify"
                anchors.centerIn: parent
                width: avatar.width * 1.4
                height: width
                fillMode: Image.PreserveAspectFit
                mipmap: true
                imageCrop: false
                cacheSource: seat().seatIdentify
            }

            Image {
                objectName: "muteMark"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: seat().seatMute
                source: "qrc:/resource/seat/mute_seat_r22.png"
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            PlainText {
                objectName: "seatNo"
                visible: text !== ""
                text: seat().seatNo
                color: root.textColor
                font.weight: Font.Medium
                font.pixelSize: 12
            }

            PlainText {
                objectName: "seatName"
                width: Math.min(implicitWidth, 85)
                elide: Text.ElideRight
                text: root.taken ? seat().seatNick : seat().seatEmptyDesc
                color: root.textColor
                font.weight: Font.Medium
                font.pixelSize: 12
            }
        }
    }

    CommonImage {
        objectName: "honour"
        anchors.top: parent.top
        width: 92
        fillMode: Image.PreserveAspectFit
        mipmap: true
        imageCrop: false
        visible: seat().honerVisible
        cacheSource: seat().honorImg
    }

    MouseArea {
        objectName: "seatMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            var point = mapToGlobal(mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton)
                seat().onSeatRightClicked(point.x, point.y)
            else
                seat().onSeatClicked(point.x, point.y)
        }
    }
}
