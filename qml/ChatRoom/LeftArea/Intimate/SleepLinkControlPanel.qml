import QtQuick 2.12
import "../../../Common"

// The running sleep link in the right column: the time spent together, the
// white noise and the end of the link. White noise never plays over the
// room music: the music is dealt with first.
Image {
    id: root

    function openNoise() {
        if (MusicLogicHandler.isCreator && MusicLogicHandler.playing)
            ChatRoomIntimatModel.onEnsureMusicPlayer(function() { noise.show() })
        else if (MusicLogicHandler.playing)
            ChatRoomIntimatModel.toastMusicPlaying()
        else
            noise.show()
    }

    width: 136
    height: 174
    source: "qrc:/resource/chatroom/intimate/pic_continuous_sleeplarge.png"

    SetWhiteNoise {
        id: noise
        objectName: "setWhiteNoise"
    }

    CommonButton {
        objectName: "abortButton"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 24
        height: 24
        backImageNormal: "qrc:/resource/chatroom/intimate/icon_mode_off_nor.png"
        backImageHover: "qrc:/resource/chatroom/intimate/icon_mode_off_hover.png"
        onClicked: ChatRoomIntimatModel.abortSleepLink()
    }

    Column {
        y: 80
        anchors.horizontalCenter: parent.horizontalCenter

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("已陪伴")
            color: "#FBF2D0"
            font.pixelSize: 14
        }

        PlainText {
            objectName: "timeText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ChatRoomIntimatModel.timeStr
            color: "#FBF2D0"
            font.pixelSize: 12
        }

        Item { width: 1; height: 8 }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 1
            source: "qrc:/resource/chatroom/intimate/pic_dividing_line.png"
        }

        Item { width: 1; height: 8 }

        MouseArea {
            id: noiseSwitch
            objectName: "noiseSwitch"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 102
            height: 24
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.openNoise()

            RadiusImage {
                width: 24
                height: 24
                radius: 12
                url: ChatRoomIntimatModel.noiseIcon
                visible: !ChatRoomIntimatModel.isNoiseClose
            }

            Image {
                objectName: "noiseState"
                width: 24
                height: 24
                source: ChatRoomIntimatModel.isNoiseClose
                        ? (noiseSwitch.containsMouse ? "qrc:/resource/chatroom/intimate/icon_not_open_hover.png"
                                                     : "qrc:/resource/chatroom/intimate/icon_not_open_nor.png")
                        : (noiseSwitch.containsMouse ? "qrc:/resource/chatroom/intimate/pic_selected_checked.png"
                                                     : "qrc:/resource/chatroom/intimate/pic_selected_nor.png")
            }

            CommonText {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("设置白噪音")
                color: noiseSwitch.containsMouse ? "#16AEF0" : "white"
                font.pixelSize: 14
            }
        }
    }
}
