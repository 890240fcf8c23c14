import QtQuick 2.12
import "../../../Common"
import "../.."

// The card at the end of a sleep link: the two partners and how long they
// stayed linked.
AutoCloseBWindow {
    id: root

    width: 400
    height: 499
    windowTitle: qsTr("连睡打卡")
    titleBarHeight: 44

    background: Image {
        source: "qrc:/resource/chatroom/intimate/pic_sleepclockin.png"
    }

    client: Column {
        Item { width: 1; height: 60 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: [
                    { ava: ChatRoomIntimatModel.ava1, name: ChatRoomIntimatModel.nickname1 },
                    { ava: ChatRoomIntimatModel.ava2, name: ChatRoomIntimatModel.nickname2 }
                ]

                Row {
                    Item {
                        width: 100
                        height: 85

                        AvaItem {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 60
                            height: 60
                            avaImageSource: modelData.ava
                        }

                        PlainText {
                            anchors.bottom: parent.bottom
                            width: 100
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: modelData.name
                            color: "#E8E8E9"
                            font.pixelSize: 14
                        }
                    }

                    CommonText {
                        visible: index === 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: "&"
                        color: "#A2A3A5"
                        font.pixelSize: 18
                    }
                }
            }
        }

        Item { width: 1; height: 60 }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 105
            height: 18
            source: "qrc:/resource/chatroom/intimate/pic_punchtext.png"
        }

        Item { width: 1; height: 24 }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("连麦时长")
            color: "#A2A3A5"
            font.pixelSize: 14
        }

        PlainText {
            objectName: "duration"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ChatRoomIntimatModel.resTimeString
            color: "#FE98B7"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 36
        }

        Item { width: 1; height: 20 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            CommonText {
                text: qsTr("入睡时间")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            PlainText {
                text: ChatRoomIntimatModel.startTimeStr
                color: "#E8E8E9"
                font.pixelSize: 14
            }
        }

        Item { width: 1; height: 37 }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 94
            height: 20
            source: "qrc:/resource/chatroom/intimate/pic_logo.png"
        }
    }
}
