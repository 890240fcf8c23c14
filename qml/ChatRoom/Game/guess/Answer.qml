import QtQuick 2.12
import "../../../Common"

// The answer of the turn over the whiteboard: the word and a picture of
// the drawing (set by the whiteboard through `img`).
Rectangle {
    id: root

    property alias img: picture

    color: "#66000000"

    // Nothing under the layer takes the mouse while it shows.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 102
        width: 400
        height: 229
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: "#53B9FF" }
            GradientStop { position: 1; color: "#8A8DFF" }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 394
            height: 223
            radius: 14
            color: "white"

            PlainText {
                objectName: "answerWord"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                text: qsTr("答案：") + GuessInModel.answer
                color: "#FF111111"
                font.pixelSize: 16
                font.family: "Alibaba PuHuiTi M"
            }

            Image {
                id: picture
                objectName: "drawing"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 62
                width: 274
                height: 154
                cache: false
            }

            CommonText {
                objectName: "noDrawing"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130
                visible: !GuessInModel.hasDrawData
                text: qsTr("未作画")
                color: "#D8D8D8"
                font.pixelSize: 14
            }
        }
    }
}
