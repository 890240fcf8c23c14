import QtQuick 2.12
import "../../Common"

// Asked when every host is busy: keep waiting, or cancel matching.
BaseWindow {
    id: root

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 280
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "#FF292A2F"

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: 162
        height: 126
        opacity: 0.5
        source: "qrc:/resource/common/default_placeholder.png"
    }

    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 172
        text: qsTr("接待当前较为繁忙, 是否继续等待?")
        color: "#FFD4D4D5"
        font.pixelSize: 16
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        spacing: 16

        Button2 {
            objectName: "continueButton"
            width: 104
            height: 32
            radius: 16
            borderWidth: 0
            text: qsTr("继续等待")
            font.pixelSize: 14
            normalTextColor: "white"
            normalBackgroundColor: "#FF16AEF0"
            hoverBackgroundColor: "#FF3EC4FF"
            onPressed: matchHostToOrder.tryMatchExpedited()
        }

        Button2 {
            objectName: "cancelButton"
            width: 104
            height: 32
            radius: 16
            text: qsTr("取消匹配")
            font.pixelSize: 14
            normalTextColor: "#FFD4D4D5"
            normalBorderColor: "#FF747578"
            hoverBorderColor: "#FFD4D4D5"
            onPressed: matchHostToOrder.pauseMatch()
        }
    }
}
