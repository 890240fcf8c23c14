import QtQuick 2.12
import "../../Common"
import ".."

// Confirms a song order: the gift it sends, the song and the singer.
AutoCloseAWindow {
    id: root

    property var rewardIcon: ""
    property var rewardName: ""
    property var rewardId: ""
    property var rewardType: ""
    property var rewardPrice: ""
    property var singerId: ""
    property var songId: ""
    property var songName: ""
    property var singerName: ""
    property var singerSeat: ""
    property var singTagurl: ""

    width: 400
    height: 274
    backColor: "#FF292A2F"
    windowTitle: qsTr("点歌确认")
    titleBarHeight: 45

    client: Column {
        spacing: 24

        Row {
            padding: 16
            height: 130 + 2 * padding
            spacing: 16

            Rectangle {
                width: 96
                height: 130
                color: "#0FEAE6FF"

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    spacing: 4

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 80
                        height: 80
                        fillMode: Image.PreserveAspectFit
                        source: root.rewardIcon
                    }

                    CommonText {
                        objectName: "rewardName"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 88)
                        elide: Text.ElideRight
                        text: root.rewardName
                        color: "#FFE8E8E9"
                        font.pixelSize: 12
                        font.family: "Alibaba PuHuiTi R"
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 9
                            height: 9
                            source: "qrc:/resource/chatroom/redpacket/diamond.png"
                        }

                        CommonText {
                            objectName: "rewardPrice"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.rewardPrice
                            color: "#FFA2A3A5"
                            font.family: "DIN Alternate Bold"
                            font.pixelSize: 10
                        }
                    }
                }
            }

            Column {
                width: 256

                Item { width: 1; height: 20 }

                CommonText {
                    text: qsTr("歌曲名称")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                    font.family: "Alibaba PuHuiTi R"
                }

                CommonText {
                    objectName: "songName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.songName
                    color: "#FFE8E8E9"
                    font.pixelSize: 16
                    font.family: "Alibaba PuHuiTi R"
                }

                Item { width: 1; height: 12 }

                CommonText {
                    text: qsTr("歌手")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                    font.family: "Alibaba PuHuiTi R"
                }

                Row {
                    spacing: 4

                    CommonText {
                        objectName: "singerName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.singerName
                        color: "#FFE8E8E9"
                        font.pixelSize: 16
                        font.family: "Alibaba PuHuiTi R"
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.singerSeat
                        color: "#FFA2A3A5"
                        font.pixelSize: 14
                        font.family: "Alibaba PuHuiTi R"
                    }

                    DiamondLevelTag {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 16
                        url: root.singTagurl || ""
                    }
                }
            }
        }

        RadiusBlueButton {
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textStr: qsTr("确定点歌")
            textFont: 14
            textColorNormal: "white"
            backColorNormal: "#FF16AEF0"
            borderWidth: 0
            onClicked: {
                root.close()
                orderSongModel.orderSong(root.singerId, root.songId, root.songName,
                                         root.rewardPrice, root.rewardId, root.rewardType)
            }
        }
    }
}
