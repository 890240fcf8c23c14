import QtQuick 2.12
import "qrc:/qml/Common"
import "qrc:/qml/ChatRoom/GiftBox"

// Stands in for the outside gift-box window: a few sample gifts, the pop-up
// the gift box shows beside the chosen gift (a gift series, the blind-box
// shelf) through `giftBox`, and the send button. A sent gift runs the combo
// card (`GiftCountModel`: a gift sent again within the hold time counts one
// more) and, for a gift with an effect, the full-area effect
// (`giftEffectModel`), to the user on the first seat; the feeds tell of it,
// and the emojis that any gift unlocks open.
ClassAWindow {
    id: box
    objectName: "giftBoxWindow"

    // The gift chosen in the grid (-1: none).
    property int selected: -1
    // The combo card was told to leave (it fades out until it reports back).
    property bool comboLeaving: false
    // The gifts: name, picture, price, the pop-up shown beside it (none,
    // "series" or "blind") and the full-area effect it plays ("" for none).
    property var gifts: [
        { name: qsTr("星星"), img: "qrc:/host/sample/user_star.png", price: 1, popup: "", effect: "" },
        { name: qsTr("月亮"), img: "qrc:/host/sample/user_moon.png", price: 52, popup: "series", effect: "" },
        { name: qsTr("盲盒"), img: "qrc:/host/sample/room_party.png", price: 100, popup: "blind", effect: "" },
        { name: qsTr("皇冠"), img: "qrc:/host/sample/noble_icon.png", price: 5200, popup: "",
          effect: "qrc:/host/sample/effect_crown.mp4" }
    ]
    // Who receives: the user on the first seat.
    readonly property var receiver: templateModel.seatModels.length > 0 ? templateModel.seatModels[0] : null
    readonly property string receiverName: receiver && receiver.seatState === 1 ? receiver.seatNick : qsTr("主持")
    readonly property string receiverAvatar: receiver && receiver.seatState === 1 ? receiver.avaImage : ""

    function choose(index) {
        selected = index
        var popup = gifts[index].popup
        giftBox.popupModel.popupSource = popup === "series" ? "qrc:/qml/ChatRoom/GiftBox/SerialGiftPopup.qml"
                                       : popup === "blind" ? "qrc:/qml/ChatRoom/GiftBox/BlindGiftBox.qml" : ""
    }

    function send() {
        if (selected < 0)
            return
        var gift = gifts[selected]
        // The combo card: the same gift again while the card shows counts on;
        // once the card is leaving, a gift starts a card of its own.
        if (GiftCountModel.playing && !comboLeaving && GiftCountModel.giftUrl === gift.img) {
            GiftCountModel.comboNum += 1
            GiftCountModel.process = Math.min(100, GiftCountModel.process + 20)
            GiftCountModel.sigRise()
        } else {
            comboLeaving = false
            GiftCountModel.backImage = "qrc:/host/sample/gift_combo_card.png"
            GiftCountModel.processBarImage = "qrc:/host/sample/gift_combo_bar.png"
            GiftCountModel.fromAva = mainView.avatarUrl
            GiftCountModel.fromNickName = mainView.userName
            GiftCountModel.toNickName = receiverName
            GiftCountModel.giftUrl = gift.img
            GiftCountModel.batchNum = 1
            GiftCountModel.comboNum = 1
            GiftCountModel.process = 20
            GiftCountModel.playing = true
            GiftCountModel.sigInStart()
        }
        comboHold.restart()
        // The room's feeds and its helper tell of the gift.
        var feeds = [normalMsgModel, rewardMsgModel, playAreaMsgListModel]
        for (var i = 0; i < feeds.length; ++i)
            feeds[i].appendGift(mainView.userId, mainView.userName, mainView.avatarUrl, receiverName, gift.name, gift.img,
                                gift.price)
        // Any gift sent unlocks the emojis waiting for one.
        hostAnswers.table("emojiModel")._giftSent()
        if (gift.effect !== "") {
            giftEffectModel.effectType = 0
            giftEffectModel.avatar = ""
            giftEffectModel.fromAvatar = mainView.avatarUrl
            giftEffectModel.toAvatar = receiverAvatar
            giftEffectModel.fromName = mainView.userName
            giftEffectModel.toName = receiverName
            giftEffectModel.msg = qsTr("送出了") + gift.name
            giftEffectModel.giftUrl = gift.effect
        }
    }

    windowTitle: qsTr("礼物")
    width: 780
    height: 520

    // The pop-up shows beside the chosen gift only.
    onVisibleChanged: {
        if (!visible || selected < 0)
            giftBox.popupModel.popupSource = ""
    }

    // The combo ends when no gift followed for a while.
    Timer {
        id: comboHold
        interval: 3000
        onTriggered: {
            box.comboLeaving = true
            GiftCountModel.sigOutStart()
        }
    }

    client: Item {
        Grid {
            id: grid
            x: 16
            y: 16
            columns: 3
            spacing: 12

            Repeater {
                model: box.gifts.length

                Rectangle {
                    objectName: "gift" + index
                    width: 88
                    height: 100
                    radius: 8
                    color: box.selected === index ? "#3316AEF0" : "#0DFFFFFF"
                    border.width: 1
                    border.color: box.selected === index ? "#FF16AEF0" : "transparent"

                    Column {
                        anchors.centerIn: parent
                        spacing: 4

                        CommonImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 48
                            height: 48
                            cacheSource: box.gifts[index].img
                        }

                        CommonText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: box.gifts[index].name
                            color: "#E8E8E9"
                            font.pixelSize: 12
                        }

                        CommonText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: box.gifts[index].price + qsTr("钻")
                            color: "#A2A3A5"
                            font.pixelSize: 10
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: box.choose(index)
                    }
                }
            }
        }

        Row {
            x: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 12

            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("送给 ") + box.receiverName
                color: "#E8E8E9"
                font.pixelSize: 14
            }

            TextButton {
                objectName: "sendGift"
                enabled: box.selected >= 0
                textStr: qsTr("赠送")
                recRadius: 16
                borderWidth: 0
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                backColorDisable: "#FF46474B"
                onClicked: box.send()
            }
        }

        // The pop-up beside the chosen gift, right of the grid.
        GiftPopup {
            objectName: "giftPopup"
            x: grid.x + grid.width + 12
            y: 0
        }
    }
}
