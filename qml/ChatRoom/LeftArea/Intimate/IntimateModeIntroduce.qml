import QtQuick 2.12
import "../../../Common"
import "../.."

// Explains the intimate mode, a private room for two, and leads to the
// choice of the friend. Closing it closes the chooser too.
AutoCloseBWindow {
    id: root

    width: 400
    height: 428
    windowTitle: qsTr("亲密模式")
    titleBarColor: "#2F3035"
    backColor: "#2F3035"

    onClosed: chooser.close()

    Connections {
        target: RoomToolBarQmlModel
        function onUserChooseIntimateMode() {
            root.close()
        }
    }

    ChooseIntimateFriend {
        id: chooser
        objectName: "chooseIntimateFriend"
    }

    client: Rectangle {
        color: "#2F3035"

        Column {
            y: 20
            anchors.horizontalCenter: parent.horizontalCenter

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 132
                height: 132
                source: "qrc:/resource/chatroom/roomSetting/pic_intimacy_model.png"
            }

            Item { width: 1; height: 15 }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("房间切换为亲密模式")
                color: "white"
                font.pixelSize: 16
            }

            Item { width: 1; height: 8 }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                text: qsTr("亲密模式为双人私密房间，切换模式将清退房间内的其他好友")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            Item { width: 1; height: 30 }

            TextButton {
                objectName: "introduceLink"
                anchors.horizontalCenter: parent.horizontalCenter
                textStr: qsTr("亲密模式玩法介绍")
                textFont: 12
                fontWeight: Font.Normal
                horizonTextPadding: 0
                verticalTextPadding: 0
                borderWidth: 0
                textColorNormal: "#16AEF0"
                textColorHover: "#3EC4FF"
                onClicked: RoomToolBarQmlModel.showIntroduce()
            }

            Item { width: 1; height: 12 }

            TextButton {
                objectName: "chooseFriendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textStr: qsTr("选择亲密好友")
                recRadius: 18
                horizonTextPadding: 116
                verticalTextPadding: 16
                borderWidth: 0
                backColorNormal: "#16AEF0"
                backColorHover: "#3EC4FF"
                onClicked: chooser.show()
            }
        }
    }
}
