import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// The sing order: who sings now, the waiting queue and, for the room's owner,
// the operations on it and the seats to add from. The audience sees a longer
// queue and, while its own song is in it, where it stands.
AutoCloseAWindow {
    id: root

    readonly property bool owner: singOrderModel.ownerType
    // Clearing and the public notice need somebody singing or waiting.
    readonly property bool hasSingers: singOrderModel.curSingUid !== "" || singOrderModel.nextSingUid !== ""

    // The model places its own pop-ups by this window.
    function reportPosition() {
        singOrderModel.onPosition(root.x, root.y, root.width, root.height)
    }

    function openUserCard(uid, index) {
        root.close()
        singOrderModel.onOpenUserCard(uid, index)
    }

    // "歌单： " with the play list, or "点歌： " with the ordered song.
    function songLine(isSing, playDesc, song) {
        if (isSing)
            return qsTr("歌单： ") + (playDesc === "暂无歌单" ? qsTr("暂无") : playDesc)
        return qsTr("点歌： ") + song
    }

    function songIcon(isSing) {
        return isSing ? "qrc:/resource/chatroom/micOrder/icon_micorder_music.png"
                      : "qrc:/resource/chatroom/micOrder/icon_music_violet.png"
    }

    width: 400
    height: 645
    windowTitle: qsTr("待唱名单")

    TryMoveSinger {
        id: tryMove
        objectName: "tryMoveSinger"
    }

    ScreenMsgSend {
        id: screenMsg
        objectName: "screenMsgSend"
        playListItem: content
    }

    client: Item {
        id: content
        objectName: "content"

        width: 400
        height: 605

        CommonText {
            x: 16
            y: 16
            text: qsTr("正在演唱")
            color: "#E6FFFFFF"
            font.pixelSize: 14
        }

        // Nobody on stage.
        Rectangle {
            objectName: "noSingerCard"
            x: 16
            y: 48
            width: 368
            height: 72
            radius: 8
            color: "#FF333439"
            visible: singOrderModel.curSingUid === ""

            CommonText {
                anchors.centerIn: parent
                text: qsTr("无当前上场歌手")
                color: "#FF747578"
                font.pixelSize: 14
            }
        }

        Rectangle {
            id: card
            objectName: "singerCard"

            x: 16
            y: 48
            width: 368
            height: 72
            radius: 8
            visible: singOrderModel.curSingUid !== ""
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#4D7051CB" }
                GradientStop { position: 1; color: "#FF5C288F" }
            }

            Image {
                x: 228
                anchors.bottom: parent.bottom
                width: 116
                height: 76
                source: "qrc:/resource/chatroom/micOrder/card_right_element.png"
            }

            Row {
                x: 16
                y: 12
                height: 48
                spacing: 8

                AnimatedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "qrc:/resource/chatroom/micOrder/icon_singing.apng"
                    // Waits while not shown: its frames would still make the window draw.
                    paused: !visible
                }

                SingerAvatar {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 52
                    labelX: 24
                    avatar: singOrderModel.curSingAvatar
                    seatIcon: singOrderModel.seatIcon
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Row {
                        spacing: 4

                        PlainText {
                            objectName: "singerName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: singOrderModel.curSingName
                            color: "#FFE8E8E9"
                            font.pixelSize: 14
                            font.bold: true
                            font.family: "Alibaba PuHuiTi M"
                        }

                        DiamondLevelTag {
                            anchors.verticalCenter: parent.verticalCenter
                            height: 14
                            url: singOrderModel.curSingTagUrl
                        }
                    }

                    Row {
                        spacing: 4

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            source: root.songIcon(singOrderModel.isSing)
                        }

                        PlainText {
                            id: cardSong
                            objectName: "cardSong"

                            readonly property bool noList: singOrderModel.curSingDesc === "暂无歌单"

                            width: Math.min(implicitWidth, 227)
                            height: 17
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            enabled: !noList
                            text: singOrderModel.isSing
                                  ? root.songLine(true, singOrderModel.curSingDesc, "")
                                  : root.songLine(false, "", singOrderModel.songName === "暂无歌单"
                                                                 ? qsTr("暂无") : singOrderModel.songName)
                            color: singOrderModel.isSing ? "#CCFFFFFF" : "#FF16AEF0"
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            font.family: "Alibaba-PuHuiTi-R"

                            MouseArea {
                                objectName: "cardSongArea"
                                anchors.fill: parent
                                enabled: !cardSong.noList
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: singOrderModel.onSingOpeView(singOrderModel.curSingUid, 0)
                            }
                        }

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            visible: singOrderModel.isSing && !cardSong.noList
                            source: "qrc:/resource/main/icon_navigation_return_nor.png"
                        }
                    }
                }
            }

            BossAvatar {
                objectName: "cardBoss"
                x: 306
                y: 18
                visible: singOrderModel.bossId !== singOrderModel.loginUid && !singOrderModel.isSing
                avatar: singOrderModel.bossAvatar
                onClicked: root.openUserCard(singOrderModel.bossId, 0)
            }

            Image {
                objectName: "cardMyOrder"
                anchors.right: parent.right
                anchors.top: parent.top
                height: 17
                fillMode: Image.PreserveAspectFit
                visible: singOrderModel.bossId === singOrderModel.loginUid && !singOrderModel.isSing
                source: "qrc:/resource/chatroom/micOrder/icon_myorder.png"
            }

            CommonButton {
                objectName: "removeSinger"
                x: 308
                y: 24
                width: 28
                height: 28
                visible: root.owner && singOrderModel.waitListCount === 0
                backImageNormal: "qrc:/resource/chatroom/micOrder/Icon_micorder_move_Hover.png"
                backImageHover: "qrc:/resource/chatroom/micOrder/Icon_micorder_move.png"
                onClicked: {
                    root.reportPosition()
                    singOrderModel.onRemoveCurSing()
                }
            }
        }

        Rectangle {
            id: queueArea
            objectName: "queueArea"

            y: 124
            width: parent.width
            height: root.owner ? 284 : 481
            color: "#FF292A2F"

            CommonText {
                objectName: "queueTitle"
                x: 16
                y: 24
                text: qsTr("待唱名单(") + singOrderModel.waitListCount + qsTr(")")
                color: "#E6FFFFFF"
                font.pixelSize: 14
            }

            MouseArea {
                id: clearButton
                objectName: "clearButton"

                x: 107
                y: 24
                width: clearRow.width
                height: clearRow.height
                visible: root.owner
                enabled: root.hasSingers
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    root.reportPosition()
                    singOrderModel.onClearMicList()
                }

                Row {
                    id: clearRow
                    spacing: 4

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 8
                        fillMode: Image.PreserveAspectFit
                        source: clearButton.containsMouse ? "qrc:/resource/chatroom/waitList/icon_clearlist_hover.png"
                                                          : "qrc:/resource/chatroom/waitList/icon_clearlist_nor.png"
                    }

                    CommonText {
                        text: qsTr("清空麦序")
                        color: clearButton.containsMouse ? "#16AEF0" : "#A2A3A5"
                        font.pixelSize: 12
                    }
                }
            }

            AbstractButton {
                id: noticeButton
                objectName: "noticeButton"

                x: 304
                y: 20
                width: 80
                height: 28
                visible: root.owner
                enabled: root.hasSingers
                background: Rectangle {
                    color: "#1AFFFFFF"
                    radius: 14
                }
                contentItem: Item {
                    CommonText {
                        x: 16
                        y: 4
                        text: qsTr("公屏发送")
                        color: noticeButton.enabled ? "#E8E8E9FF" : "#1AFFFFFF"
                        font.pixelSize: 14
                    }
                }
                onClicked: {
                    singOrderModel.onScreenMsgEntry()
                    content.enabled = false
                    screenMsg.showAndActive()
                }
            }

            ListView {
                id: queue
                objectName: "queue"

                y: 56
                width: parent.width
                height: root.owner ? 228 : (singOrderModel.tagIndex < 0 ? 425 : 377)
                spacing: 1
                clip: true
                visible: singOrderModel.waitListCount > 0
                model: singOrderListModel
                ScrollBar.vertical: CommonScrollBar {}

                add: Transition {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
                    NumberAnimation { property: "y"; duration: 200 }
                }
                move: Transition {
                    NumberAnimation { property: "opacity"; to: 1; duration: 300 }
                    NumberAnimation { property: "y"; duration: 300 }
                }
                displaced: Transition {
                    NumberAnimation { property: "opacity"; to: 1; duration: 300 }
                    NumberAnimation { property: "y"; duration: 300 }
                }

                delegate: SingQueueRow {
                    owner: root.owner
                    rowIndex: index
                    uid: model.uid
                    name: model.name
                    avartar: model.avartar
                    seatIcon: model.seatIcon
                    tagUrl: model.tagUrl
                    isSing: model.isSing
                    playDesc: model.playDesc
                    songName: model.songName
                    songId: model.songId
                    bossUid: model.bossUid
                    bossAvatar: model.bossAvatar
                    onOpenView: singOrderModel.onSingOpeView(uid, index)
                    onOpenBoss: root.openUserCard(bossUid, index)
                    onStage: {
                        root.reportPosition()
                        singOrderModel.onSingOpeStage(uid, bossUid, songId, index)
                    }
                    onMove: {
                        tryMove.nIndex = index
                        tryMove.uid = uid
                        tryMove.count = singOrderModel.waitListCount
                        tryMove.bossId = bossUid
                        tryMove.songId = songId
                        tryMove.showAndActive()
                    }
                    onRemove: {
                        root.reportPosition()
                        singOrderModel.onSingOpeDelete(uid, bossUid, songId, index)
                    }
                }
            }

            Item {
                objectName: "emptyQueue"
                y: 56
                width: 400
                height: 256
                visible: !queue.visible

                Column {
                    anchors.centerIn: parent
                    spacing: 8

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 140
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/common/default_placeholder.png"
                    }

                    CommonText {
                        objectName: "emptyText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.owner ? qsTr("当前无麦序") : qsTr("当前无麦序，点歌就可以马上开唱啦~")
                        color: "#FFA2A3A5"
                        font.pixelSize: 14
                    }
                }
            }
        }

        // The owner adds singers from the seats.
        Item {
            objectName: "seatPanel"
            y: queueArea.y + queueArea.height
            width: parent.width
            height: 197
            visible: root.owner

            CommonText {
                id: seatTitle
                x: 16
                y: 24
                text: qsTr("添加麦序")
                color: "#FFFFFFE6"
                font.pixelSize: 14
            }

            Grid {
                objectName: "seats"
                anchors.horizontalCenter: parent.horizontalCenter
                y: seatTitle.y + seatTitle.height + 13
                columns: 5
                columnSpacing: 16
                rowSpacing: 20

                Repeater {
                    model: singOrderSeatModel

                    delegate: SingSeatCell {
                        objectName: "seat" + index
                        avalid: model.avalid
                        uid: model.uid
                        avartar: model.avartar
                        crop: model.crop
                        seatType: model.seatType
                        seatAvatar: model.seatAvatar
                        seatAvatarHover: model.seatAvatarHover
                    }
                }
            }
        }

        // The audience's own place in the queue.
        Image {
            objectName: "orderBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 48
            visible: !root.owner && singOrderModel.tagIndex >= 0
            source: "qrc:/resource/chatroom/micOrder/icon_order_index.png"

            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: singOrderModel.tagIndex > 0

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 8
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/chatroom/micOrder/icon_left_light.png"
                }

                CommonText {
                    objectName: "orderPlace"
                    anchors.verticalCenter: parent.verticalCenter
                    text: singOrderModel.tagIndex === 1
                          ? qsTr("你的点歌 将在下一个演唱")
                          : qsTr("你的点歌 将在第") + singOrderModel.tagIndex + qsTr("个演唱")
                    color: "#FF16AEF0"
                    font.pixelSize: 12
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 8
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/chatroom/micOrder/icon_right_ligth.png"
                }
            }

            Row {
                objectName: "singingNow"
                anchors.centerIn: parent
                visible: singOrderModel.tagIndex === 0

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("你的点歌，正在演唱中...")
                    color: "#FF16AEF0"
                    font.pixelSize: 12
                }

                Item {
                    width: 138
                    height: 1
                }

                RadiusBlueButton {
                    objectName: "rewardButton"
                    anchors.verticalCenter: parent.verticalCenter
                    textStr: qsTr("给歌手打赏")
                    textFont: 14
                    backColorNormal: "#FF16AEF0"
                    borderWidth: 0
                    onClicked: singOrderModel.onRewardcurSinger()
                }
            }
        }

        SingTips {
            objectName: "singTips"
            x: 13
            y: 25
        }
    }
}
