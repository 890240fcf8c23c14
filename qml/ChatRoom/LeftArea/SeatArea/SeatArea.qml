import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"
import "../../Noble"

// The microphone seats under the room title bar: the room's seat template,
// two noble barrage lanes flying over it, the tipping explanation and, in
// personal rooms, the gift-tree entry. Reaches the room page's `hvlChatroom`.
Item {
    id: root

    property int templateType: RoomSeatAreaModel.tempType
    // The user of the latest first tipping invitation.
    property string inviteToUid: ""

    // The template file for the seat-area model's state; first match wins.
    function templateName(tempType, playType, functionCode) {
        if (tempType === 1 && playType === 2)
            return "Temp1To8Blind"
        switch (tempType) {
        case 1:
            return "Temp1To8"
        case 2:
        case 11:
            return "Temp2To8"
        case 3:
        case 12:
            return "Temp1To2"
        case 4:
            return "Temp1To4"
        case 5:
            return "Temp2To4"
        case 7:
        case 8:
            return "Temp2"
        case 13:
            return "Temp1To4Blind"
        }
        return functionCode === "BLACK_ROOM" ? "Temp1To6" : ""
    }

    // Implicit, so the left column's layout gives the area this size.
    // Nothing loaded leaves the area 0 high, and the play area below grows.
    implicitWidth: 425
    implicitHeight: seatTempLate.item ? seatTempLate.item.height : 0

    Loader {
        id: seatTempLate
        objectName: "seatTemplate"
        anchors.horizontalCenter: parent.horizontalCenter
        // Switched by active, the source following: a source emptied while the
        // page is still being built would leave the Loader asking for an empty
        // address once it completes.
        readonly property string documentUrl: {
            var name = root.templateName(RoomSeatAreaModel.tempType, RoomSeatAreaModel.playType,
                                         RoomSeatAreaModel.functionCode)
            return name === "" ? "" : "qrc:/qml/ChatRoom/LeftArea/SeatArea/" + name + ".qml"
        }

        active: documentUrl !== ""
        source: documentUrl
    }

    NobleBarrageView {
        id: firstLane
        objectName: "barrageLane1"
        anchors.bottom: secondLane.top
        anchors.bottomMargin: 32
        startX: root.width
        playing: nobleLogicHandler.barrage1.playing
        content: nobleLogicHandler.barrage1.content
        issuper: nobleLogicHandler.barrage1.super
        avatar: nobleLogicHandler.barrage1.avatar
        icon: nobleLogicHandler.barrage1.icon
        superRank: nobleLogicHandler.barrage1.rank
        onFinished: nobleLogicHandler.barrage1.playing = false
    }

    NobleBarrageView {
        id: secondLane
        objectName: "barrageLane2"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.templateType === 1 || root.templateType === 2 ? 66 : 2
        startX: root.width
        playing: nobleLogicHandler.barrage2.playing
        content: nobleLogicHandler.barrage2.content
        issuper: nobleLogicHandler.barrage2.super
        avatar: nobleLogicHandler.barrage2.avatar
        icon: nobleLogicHandler.barrage2.icon
        superRank: nobleLogicHandler.barrage2.rank
        onFinished: nobleLogicHandler.barrage2.playing = false
    }

    // Explains tipping to the host who enabled it for a seated user.
    Popup {
        id: rewardTip
        objectName: "rewardTip"
        x: (hvlChatroom.width - width) / 2
        y: 0
        width: 400
        height: 387
        padding: 0

        background: Rectangle {
            color: "#292A2F"
        }

        contentItem: Item {
            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 25
                text: qsTr("开启打赏")
                color: "#D4D4D5"
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 16
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 58
                width: parent.width - 56
                wrapMode: Text.WordWrap
                text: qsTr("点歌厅主播可对房间卖上用户开启打赏，开启后，将在房间内出现礼物打赏面板，供用户快速对其打赏。")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 122
                source: "qrc:/resource/chatroom/fastReward/pic_pop_sendgift.png"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 298
                spacing: 12

                TextButton {
                    objectName: "confirmReward"
                    width: 104
                    height: 32
                    recRadius: 16
                    borderWidth: 0
                    textStr: qsTr("确认开启")
                    textFont: 14
                    textColorNormal: "white"
                    backColorNormal: "#16AEF0"
                    onClicked: rewardTip.close()
                }

                TextButton {
                    objectName: "cancelReward"
                    width: 104
                    height: 32
                    recRadius: 16
                    textStr: qsTr("取消")
                    textFont: 14
                    textColorNormal: "#D4D4D5"
                    borderColorNormal: "#D4D4D5"
                    backColorNormal: "transparent"
                    onClicked: rewardTip.close()
                }
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28
                text: qsTr("Tips：每次开启后需冷却5分钟后，方可再次开启")
                color: "#747578"
                font.pixelSize: 12
            }
        }
    }

    Loader {
        objectName: "giftTreeLoader"
        anchors.right: parent.right
        anchors.rightMargin: 5
        active: HvlChatroomQmlModel.isPersonal
        source: active ? "qrc:/qml/ChatRoom/LeftArea/ManyEntry/GiftTreeEntry.qml" : ""
    }

    Connections {
        target: RoomSeatAreaModel
        function onFirstInviteReward(uid) {
            root.inviteToUid = uid
            rewardTip.open()
        }
    }
}
