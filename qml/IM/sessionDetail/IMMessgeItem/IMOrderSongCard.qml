import QtQuick 2.12
import "../../../Common"

// A song order across the list: a gradient card with the title and the
// order's text, without a bubble or the sender's avatar.
Item {
    width: maxWidth - 32
    height: 88

    Rectangle {
        objectName: "songCard"
        anchors.centerIn: parent
        width: 384
        height: 88
        radius: 8
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.27; color: "#146A49CB" }
            GradientStop { position: 1; color: "#FF36285C" }
        }

        Column {
            x: 16
            y: 12

            PlainText {
                objectName: "songTitle"
                text: MsgModel.title
                color: "#FFE8E8E9"
                font.pixelSize: 16
            }

            Item {
                width: 1
                height: 12
            }

            Rectangle {
                width: 248
                height: 1
                color: "#0DFFFFFF"
            }

            Item {
                width: 1
                height: 10
            }

            PlainText {
                objectName: "songContent"
                width: 248
                text: MsgModel.content
                color: "#CCE8E8E9"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
        }

        Image {
            x: 316
            width: parent.width - x
            height: parent.height
            fillMode: Image.PreserveAspectFit
            mipmap: true
            source: "qrc:/resource/chatroom/micOrder/im_order_song.png"
        }
    }
}
