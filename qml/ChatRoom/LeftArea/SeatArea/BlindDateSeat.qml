import QtQuick 2.12
import "../../../Common"
import "Seats.js" as Seats

// A guest seat of a blind-date room: an ordinary seat's avatar, frames, number
// and name, with the guest's blind state veiled over the avatar, the charm
// badge, the gold microphone, the choice mark and the winner's crown. Reads
// `seatModel` of its SeatLoader by name; clicks go to the seat's model in
// screen coordinates.
Item {
    id: root

    readonly property bool taken: seat().seatState === 1
    readonly property color textColor: taken ? "white" : "#80FFFFFF"
    readonly property bool femaleSide: seat().type === 1

    // The seat object, or an empty seat while there is none (read afresh by
    // every binding, as a deleted seat object turns `seatModel` null).
    function seat() {
        return Seats.orVacant(seatModel)
    }

    function veilColor(state) {
        switch (state) {
        case 1:
            return femaleSide ? "#80FF6082" : "#80718CFF"
        case 2:
        case 3:
            return "#4D000000"
        default:
            return "transparent"
        }
    }

    function veilText(state) {
        switch (state) {
        case 1:
            return qsTr("已选择")
        case 2:
            return qsTr("不可选")
        case 3:
            return qsTr("公布")
        default:
            return ""
        }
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
            avaImageSource: seat().seatState === 0 ? "qrc:/resource/seat/empty_seat_r54.png"
                          : seat().seatState === 1 ? seat().avaImage
                          : "qrc:/resource/seat/locked_seat_r54.png"

            CommonImage {
                objectName: "seatBorder"
                anchors.centerIn: parent
                width: 76
                height: 76
                sourceSize: Qt.size(76, 76)
                imageCrop: true
                cacheSource: seat().seatBorder
            }

            Rectangle {
                objectName: "blindVeil"
                anchors.centerIn: parent
                width: 52
                height: 52
                radius: width / 2
                color: root.veilColor(seat().blindState)

                PlainText {
                    objectName: "blindText"
                    anchors.centerIn: parent
                    text: root.veilText(seat().blindState)
                    color: "white"
                    font.weight: Font.Medium
                    font.pixelSize: seat().blindState === 3 ? 14 : 10
                }
            }

            CommonImage {
                objectName: "seatIdentify"
                anchors.centerIn: parent
                z: 1
                width: avatar.width * 1.4
                height: width
                fillMode: Image.PreserveAspectFit
                mipmap: true
                imageCrop: false
                cacheSource: seat().seatIdentify
            }

            Rectangle {
                objectName: "charmBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                z: 1
                width: charmText.width + 22
                height: 14
                radius: 7
                color: "#B3000000"
                visible: seat().charmVisible

                Image {
                    objectName: "charmIcon"
                    anchors.left: parent.left
                    anchors.leftMargin: 3
                    anchors.verticalCenter: parent.verticalCenter
                    source: root.femaleSide ? "qrc:/resource/seat/icon_charm_women.png"
                                            : "qrc:/resource/seat/icon_charm_man.png"
                }

                PlainText {
                    id: charmText
                    objectName: "charmText"
                    anchors.right: parent.right
                    anchors.rightMargin: 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: seat().charmText
                    color: "white"
                    font.weight: Font.DemiBold
                    font.pixelSize: 10
                }
            }

            Image {
                objectName: "goldMic"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 39
                height: 15
                mipmap: true
                visible: seat().goldMicVisible
                source: "qrc:/resource/seat/mic.png"
            }

            Image {
                objectName: "selectedMark"
                anchors.centerIn: parent
                visible: seat().selected
                source: "qrc:/resource/seat/selected.png"
            }

            Image {
                objectName: "muteMark"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                z: 1
                visible: seat().seatMute
                source: "qrc:/resource/seat/mute_seat_r22.png"
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            PlainText {
                objectName: "seatNo"
                text: seat().seatNo
                color: root.textColor
                font.weight: Font.DemiBold
                font.pixelSize: 12
            }

            PlainText {
                objectName: "seatName"
                width: Math.min(implicitWidth, 85)
                elide: Text.ElideRight
                text: root.taken ? seat().seatNick : seat().seatEmptyDesc
                color: root.textColor
                font.weight: Font.DemiBold
                font.pixelSize: 12
            }
        }
    }

    Image {
        objectName: "crown"
        x: 4
        y: 4
        visible: seat().crownVisible
        source: seat().type === 0 ? "qrc:/resource/seat/male_crown.png" : "qrc:/resource/seat/female_crown.png"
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
