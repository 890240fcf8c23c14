import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Announces the blessing wall. It lives while `giftTreeEntry.needGuide`
// holds; "知道了" clears the flag.
Popup {
    width: 400
    height: 400
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: "#FF292A2F"
    }

    Component.onCompleted: open()

    Column {
        anchors.fill: parent
        anchors.margins: 24

        Text {
            text: qsTr("祝福墙功能上线啦~")
            color: "#FFD4D4D5"
            font.pixelSize: 16
        }

        Item {
            width: 1
            height: 12
        }

        Text {
            width: parent.width
            text: qsTr("你的祝福墙已开启，邀请你的好友来送祝福吧！")
            color: "#FFA2A3A5"
            font.pixelSize: 14
            wrapMode: Text.WrapAnywhere
        }

        Item {
            width: 1
            height: 20
        }

        Image {
            width: 222
            height: 182
            source: "qrc:/resource/chatroom/guide/img_01.png"
        }

        Item {
            width: 1
            height: 20
        }

        Text {
            text: qsTr("看看谁偷偷给你送祝福了吧")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Item {
            width: 1
            height: 24
        }

        Button2 {
            objectName: "knownButton"
            width: 82
            height: 32
            radius: 16
            borderWidth: 0
            normalBackgroundColor: "#FF16AEF0"
            font.pixelSize: 14
            text: qsTr("知道了")
            onClicked: giftTreeEntry.needGuide = false
        }
    }
}
