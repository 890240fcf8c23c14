import QtQuick 2.12
import "../../../Common"

// The boss seat: an ordinary seat with its countdown at the top.
BaseSeat {
    PlainText {
        objectName: "countDown"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        visible: seat().countDownVisible
        text: seat().countDownText
        color: "white"
        font.weight: Font.Medium
        font.pixelSize: 10
    }
}
