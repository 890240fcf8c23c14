import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import "../../Common"
import ".."

// A singer's play lists and their songs; a listener orders a song by sending
// the singer's gift through the confirmation.
AutoCloseAWindow {
    id: root

    // The confirmation's fields from the model's gift and the row's song, then
    // the charge view placed by this window.
    function orderSong(songId, songName) {
        confirm.rewardIcon = orderSongModel.giftCoverImage
        confirm.rewardId = orderSongModel.giftId
        confirm.rewardName = orderSongModel.giftName
        confirm.rewardPrice = orderSongModel.giftPrice
        confirm.rewardType = orderSongModel.giftType
        confirm.songId = songId
        confirm.songName = songName
        confirm.singerSeat = orderSongModel.seatDesc
        confirm.singTagurl = orderSongModel.tagUrl
        confirm.singerName = orderSongModel.singName
        confirm.singerId = orderSongModel.singerId
        confirm.showAndActive()
        orderSongModel.getPosition(root.x, root.y, root.width, root.height)
        orderSongModel.openOrderSongChargeView()
    }

    width: 400
    height: 649
    flags: Qt.FramelessWindowHint | Qt.Tool
    windowTitle: orderSongModel.singName + qsTr("的歌单")
    titleBarHeight: 45

    onClosed: orderSongModel.closeView()
    Component.onCompleted: showAndActive()

    Connections {
        target: orderSongModel
        function onSigOpenView() {
            console.info("show orderSongModel")
            root.showAndActive()
            root.raise()
        }
    }

    OrderSongConfirm {
        id: confirm
        objectName: "orderSongConfirm"
    }

    client: Column {
        spacing: 0

        Item {
            objectName: "editEntry"
            width: parent.width
            height: editRow.height + 12
            visible: singOrderModel.loginUid === orderSongModel.singerId

            Row {
                id: editRow
                x: 310
                y: 12
                spacing: 4

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 14
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/chatroom/micOrder/icon_edit.png"

                    MouseArea {
                        objectName: "editButton"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: orderSongModel.switchwebSongList()
                    }
                }

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("编辑歌单")
                    color: "#FFA2A3A5"
                    font.pixelSize: 14
                    font.family: "Alibaba PuHuiTi R"
                }
            }
        }

        Item { width: 1; height: 16 }

        OrderSongCover {
            objectName: "covers"
            width: parent.width
            playCount: orderSongModel.playListcount
        }

        Item { width: 1; height: 6 }

        Image {
            x: 110
            height: 6
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/chatroom/micOrder/icon_left_arrow.png"
        }

        Item {
            id: songArea
            x: 16
            width: 368
            // The rest of the client below the covers.
            height: root.height - root.titleBarHeight - y

            Image {
                id: cover
                anchors.fill: parent
                visible: false
                fillMode: Image.PreserveAspectCrop
                source: orderSongModel.chooseCoverImage
            }

            FastBlur {
                id: blurred
                anchors.fill: parent
                source: cover
                radius: 64
                visible: false
            }

            OpacityMask {
                anchors.fill: parent
                source: blurred
                maskSource: Rectangle {
                    width: songArea.width
                    height: songArea.height
                    color: "#FF292A2F"
                    opacity: 0.2
                }
            }

            Rectangle {
                anchors.fill: parent
                color: "#ff2f2a2f"
                opacity: 0.9
            }

            ListView {
                objectName: "songList"
                anchors.fill: parent
                anchors.topMargin: 8
                spacing: 4
                clip: true
                model: orderSongModel.songList
                ScrollBar.vertical: CommonScrollBar {}

                delegate: Item {
                    width: ListView.view.width
                    height: 52

                    CommonText {
                        x: 8
                        width: 20
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: index + 1
                        color: "#FFA2A3A5"
                        font.pixelSize: 16
                    }

                    CommonText {
                        x: 40
                        width: 236
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: model.songname
                        color: "#FFE8E8E9"
                        font.pixelSize: 16
                    }

                    RadiusBlueButton {
                        objectName: "orderButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        visible: orderSongModel.isOrderSong
                        textStr: qsTr("点歌")
                        textFont: 14
                        horizonTextPadding: 24
                        textColorNormal: "white"
                        backColorNormal: "#FF16AEF0"
                        borderWidth: 0
                        onClicked: root.orderSong(model.songid, model.songname)
                    }
                }
            }
        }
    }
}
