import QtQuick 2.12
import "../../../Common"

// A voice message: the voice icon, animated while it plays, and its text
// (the length). A click anywhere plays or stops it.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg

    contentview: Component {
        Row {
            spacing: 6

            Image {
                objectName: "voiceIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: !MsgModel.playing
                source: "qrc:/resource/im/voice-icon.png"
            }

            CommonAnimateImage {
                objectName: "voiceAnimation"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: MsgModel.playing
                playing: visible
                cacheSource: "qrc:/resource/im/voice.apng"
            }

            PlainText {
                objectName: "voiceText"
                anchors.verticalCenter: parent.verticalCenter
                text: MsgModel.showText
                color: "white"
                font.pixelSize: 14
            }
        }
    }

    MouseArea {
        objectName: "clickArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: MsgModel.onClicked()
    }
}
