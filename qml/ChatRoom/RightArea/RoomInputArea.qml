import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"
import "../Noble"
import "../Game"
import "../Game/guess"

// The input row at the bottom of the right column, where a chat message
// starts: a text field limited to 200 characters (30 for a noble barrage)
// with mentions after "@", Enter to send and Ctrl+Enter for a line break,
// and the row of buttons that open the emoji panel, red packets, gifts,
// games and pendants. The text goes to RoomInputAreaQmlModel.sendMsg; the
// model's sigMsgSended empties the field.
Rectangle {
    id: main

    // The whole room is muted and this user may not speak through it.
    property bool userSilent: RoomMsgAreaQmlModel.allUserSilent && !RoomMsgAreaQmlModel.hasPermission
    // The room's close button closes the panel through this.
    property alias emojiBar: emojiBar
    // 200 in normal speech, 30 for a noble barrage.
    property int maxLength: nobleLogicHandler.mode === 0 ? 200 : 30
    property bool hostAtRoom: vuradirLogicHandler.ffCurHostIsAtRoom

    // Hands the field's whole text to the room logic; the field stays as it
    // is until the logic reports the message sent.
    function enterPressed() {
        RoomInputAreaQmlModel.sendMsg(edit.text)
    }

    // Drops what exceeds the limit from just before the cursor (what was just
    // typed or pasted), keeping the text behind the cursor.
    function cutText() {
        var length = edit.text.length
        if (length <= maxLength)
            return
        var excess = length - maxLength
        var cursor = edit.cursorPosition
        var p = cursor - excess
        if (p >= 0) {
            edit.remove(p, cursor)
            edit.cursorPosition = p
        } else {
            // Fewer characters before the cursor than must go (a switch to
            // barrage mode with the cursor near the start): keep the first
            // maxLength characters.
            edit.remove(maxLength, length)
            edit.cursorPosition = Math.min(cursor, maxLength)
        }
    }

    // Inserts text at the cursor, which moves on behind it (or stays where
    // the limit cut it).
    function insertAtCursor(text) {
        edit.insert(edit.cursorPosition, text)
    }

    // The pendant tip follows its model again once the model changes it
    // (hiding it by hand replaces the binding).
    function bindPendantTip() {
        pendantTip.visible = Qt.binding(function() {
            return RoomInputAreaQmlModel.pendantBubbleShow && RoomInputAreaQmlModel.giftRedpointType !== 2
                    && RoomInputAreaQmlModel.giftRedpointType !== 3
        })
    }

    color: "transparent"

    Connections {
        target: RoomInputAreaQmlModel
        function onSigMsgSended() {
            edit.text = ""
        }
        function onSigAtUser(nickName) {
            main.insertAtCursor("@" + nickName + " ")
            edit.forceActiveFocus()
        }
        function onPendantBubbleShowChanged() {
            main.bindPendantTip()
        }
    }

    Connections {
        target: nobleLogicHandler
        function onModeChanged() {
            main.cutText()
        }
    }

    Connections {
        target: atListQMLModel
        function onSigListReply(size) {
            var caret = edit.cursorRectangle
            var g = edit.mapToGlobal(caret.x, caret.y)
            var h = size > 5 ? 352 : size * 64
            atList.x = g.x
            atList.y = g.y - (h + 8)
            // The list takes no focus (typing goes on in the field), so it
            // is shown without asking to activate it, which Qt refuses.
            atList.showNormal()
        }
    }

    Connections {
        target: mainWindow
        function onSigWindowClick() {
            atList.close()
        }
    }

    Connections {
        target: GameListModel
        function onShowEntry() {
            gameEntry.open()
        }
    }

    Connections {
        target: GuessModel
        function onSigShowGuessPage(pageViewType) {
            switch (pageViewType) {
            case 0:
                gameInvited.close()
                gameBeInvited.close()
                gameInvitePre.gameStep = GuessModel.gameStep
                gameInvitePre.gameInvotor = GuessModel.gameInvotor
                gameInvitePre.showAndActive()
                gameInvitePre.height += 1
                break
            case 1:
                gameInvitePre.close()
                gameBeInvited.close()
                gameBeInvited.gameStep = GuessModel.gameStep
                gameBeInvited.showAndActive()
                gameBeInvited.height += 1
                break
            case 2:
                gameInvitePre.close()
                gameInvited.close()
                gameInvited.gameStep = GuessModel.gameStep
                gameInvited.gameinvitor = GuessModel.gameInvotor
                gameInvited.showAndActive()
                gameInvited.height += 1
                break
            case 3:
                gaming.showAndActive()
                break
            }
        }
        function onSigCloseGuessPage() {
            gameInvitePre.close()
            gameInvited.close()
            gameBeInvited.close()
        }
    }

    Row {
        id: buttons
        objectName: "buttons"

        x: 16
        y: 12
        spacing: 16

        CommonButton {
            id: msgModeButton
            objectName: "msgModeButton"

            width: 35
            height: 35
            enabled: main.hostAtRoom
            backImageNormal: nobleLogicHandler.mode === 0 ? "qrc:/resource/chatroom/noble/msg_Normal.png"
                                                          : "qrc:/resource/chatroom/noble/noble_msg_Normal.png"
            backImageHover: nobleLogicHandler.mode === 0 ? "qrc:/resource/chatroom/noble/msg_Hover.png"
                                                         : "qrc:/resource/chatroom/noble/noble_msg_Hover.png"
            backImageDisabled: "qrc:/resource/chatroom/noble/msg_disabled.png"
            onClicked: {
                nobleLogicHandler.showRedPoint = false
                selectMsgMode.open()
            }

            Rectangle {
                objectName: "modeRedPoint"
                width: 8
                height: 8
                radius: 4
                anchors.top: parent.top
                anchors.right: parent.right
                color: "#FFF35542"
                visible: nobleLogicHandler.showRedPoint
            }

            Rectangle {
                objectName: "barrageBadge"
                x: parent.width / 2 + 4
                y: 3 - height / 2
                width: barrageText.width + 6
                height: barrageText.height + 2
                radius: height / 2
                color: "#FF35230D"
                border.width: 1
                border.color: "#FF806147"
                visible: nobleLogicHandler.mode === 1 && nobleLogicHandler.barrageAmount !== ""

                PlainText {
                    id: barrageText
                    anchors.centerIn: parent
                    text: nobleLogicHandler.barrageAmount
                    color: "#FFE6A581"
                    font.family: "DIN Alternate"
                    font.pixelSize: 12
                }
            }

            SelectMsgMode {
                id: selectMsgMode
                objectName: "selectMsgMode"
                y: -height - 4
            }
        }

        CommonButton {
            objectName: "quickReplyButton"
            width: 35
            height: 35
            enabled: !main.userSilent && main.hostAtRoom
            backImageNormal: "qrc:/resource/chatroom/inputArea/icon_chatroom_replay.png"
            backImageHover: "qrc:/resource/chatroom/inputArea/icon_chatroom_replay_hover.png"
            backImageDisabled: "qrc:/resource/chatroom/inputArea/icon_chatroom_replay_disabled.png"
            onClicked: RoomInputAreaQmlModel.onQuickRepClicked()
        }

        CommonButton {
            id: emojiButton
            objectName: "emojiButton"

            width: 35
            height: 35
            enabled: !main.userSilent && main.hostAtRoom
            backImageNormal: "qrc:/resource/chatroom/inputArea/icon_chatroom_emoji.png"
            backImageHover: "qrc:/resource/chatroom/inputArea/icon_chatroom_emoji_hover.png"
            backImageDisabled: "qrc:/resource/chatroom/inputArea/icon_chatroom_emoji_disable.png"
            onClicked: emojiBar.open()

            EmojiBar {
                id: emojiBar
                objectName: "emojiBar"
                x: (emojiButton.width - width) / 2
                y: -height - 4
            }
        }

        CommonButton {
            objectName: "redPacketButton"
            width: 35
            height: 35
            visible: !RoomInputAreaQmlModel.isPersonalRoom
            backImageNormal: RoomInputAreaQmlModel.isNewYear ? "qrc:/resource/chatroom/inputArea/red_entry_new.png"
                                                             : "qrc:/resource/chatroom/inputArea/icon_chatroom_redbag.png"
            onClicked: RoomInputAreaQmlModel.onRedPacketClicked()
        }

        CommonButton {
            id: giftButton
            objectName: "giftButton"

            width: 35
            height: 35
            enabled: main.hostAtRoom
            backImageNormal: "qrc:/resource/chatroom/inputArea/icon_chatroom_sendgift.png"
            backImageDisabled: "qrc:/resource/chatroom/inputArea/icon_chatroom_sendgift_disabled.png"
            onClicked: RoomInputAreaQmlModel.onGiftClicked()

            Rectangle {
                objectName: "giftRedPoint"
                width: 8
                height: 8
                radius: 4
                anchors.top: parent.top
                anchors.right: parent.right
                color: main.hostAtRoom ? "#FFF35542" : "#80F35542"
                visible: RoomInputAreaQmlModel.giftRedpointType === 1
            }
        }

        CommonButton {
            id: gameButton
            objectName: "gameButton"

            width: 35
            height: 35
            visible: RoomInputAreaQmlModel.showGameBox && !RoomTitileBarQmlModel.isPremadeMode
            backImageNormal: "qrc:/resource/chatroom/game/Normal.png"
            backImageHover: "qrc:/resource/chatroom/game/Hover.png"
            onClicked: RoomInputAreaQmlModel.onGameBoxClicked()

            GameEntryView {
                id: gameEntry
                objectName: "gameEntry"
                x: -width / 2 + gameButton.width / 2
                y: -height
            }

            GameInviteView {
                objectName: "gameInvite"
            }

            TeamInviteView {
                objectName: "teamInvite"
            }

            GameInvitePre {
                id: gameInvitePre
                objectName: "gameInvitePre"
                onVisibleChanged: {
                    if (visible)
                        gaming.hide()
                }
            }

            GamebeInvite {
                id: gameBeInvited
                objectName: "gameBeInvited"
                onVisibleChanged: {
                    if (visible)
                        gaming.hide()
                }
            }

            GameInvited {
                id: gameInvited
                objectName: "gameInvited"
                onVisibleChanged: {
                    if (visible)
                        gaming.hide()
                }
            }

            GamingWindow {
                id: gaming
                objectName: "gaming"
            }
        }

        CommonButton {
            id: pendantButton
            objectName: "pendantButton"

            width: 35
            height: 35
            backImageNormal: "qrc:/resource/chatroom/inputArea/icon_pendant.png"
            onClicked: {
                pendantTip.visible = false
                RoomInputAreaQmlModel.onPendantClicked()
            }
        }
    }

    BubbleTip {
        id: giftTip
        objectName: "giftTip"

        x: buttons.x + giftButton.x - width + 39
        y: buttons.y + giftButton.y - 29
        proHorizontalPadding: 12
        proText: RoomInputAreaQmlModel.giftRedDesc || ""
        visible: RoomInputAreaQmlModel.giftRedDesc !== "" && RoomInputAreaQmlModel.giftRedDesc !== null
                 && RoomInputAreaQmlModel.giftRedDesc !== undefined
                 && (RoomInputAreaQmlModel.giftRedpointType === 2 || RoomInputAreaQmlModel.giftRedpointType === 3)
    }

    BubbleTip {
        id: pendantTip
        objectName: "pendantTip"

        x: buttons.x + pendantButton.x - width + 39
        y: buttons.y + pendantButton.y - 29
        proHorizontalPadding: 12
        proText: qsTr(" 点击获取海量「个性装扮」")
        bClose: true
        onCloseClicked: RoomInputAreaQmlModel.onPendantClicked()
        Component.onCompleted: main.bindPendantTip()
    }

    Flickable {
        id: flick
        objectName: "inputFlick"

        anchors.top: buttons.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 3
        height: 60
        clip: true
        contentWidth: edit.width
        contentHeight: edit.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: CommonScrollBar {
        }

        TextEdit {
            id: edit
            objectName: "inputEdit"

            width: main.width - 19
            height: Math.max(contentHeight, 60)
            enabled: !main.userSilent && main.hostAtRoom
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            color: "white"
            selectionColor: "steelblue"
            selectByMouse: true
            font.pixelSize: 14

            Keys.onPressed: {
                var enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                // The keypad's Enter carries the keypad flag; it is not a modifier the user holds.
                var modifiers = event.modifiers & ~Qt.KeypadModifier
                if (enter && modifiers === Qt.ControlModifier) {
                    event.accepted = true
                    if (edit.text.length >= main.maxLength)
                        return
                    main.insertAtCursor("\n")
                } else if (enter) {
                    event.accepted = true
                    main.enterPressed()
                }
                atList.close()
            }

            onTextChanged: {
                main.cutText()
                var caret = edit.cursorRectangle
                if (caret.y > flick.contentY + flick.height - 20)
                    flick.contentY = caret.y - flick.height + 20
                var position = edit.cursorPosition
                if (position > 0 && edit.text.charAt(position - 1) === "@")
                    atListQMLModel.reqAtList()
                else
                    atList.close()
            }

            onEditingFinished: cursorPosition = text.length
        }
    }

    CommonText {
        objectName: "silentText"
        anchors.centerIn: parent
        visible: main.userSilent
        text: qsTr("当前全员禁言中")
        color: "#33FFFFFF"
        font.pixelSize: 12
    }

    CommonText {
        objectName: "placeholder"
        x: 16
        y: 57
        visible: !main.userSilent && !edit.activeFocus && edit.text === ""
        text: nobleLogicHandler.mode === 0 ? qsTr("说点什么吧～") : qsTr("发条贵族弹幕呗，限30字~")
        color: "#33FFFFFF"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    RowLayout {
        id: bottomRow

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        height: 28
        spacing: 0

        Loader {
            objectName: "guardEntry"
            Layout.fillHeight: true
            // Switched by active, the source following: a source emptied while the
            // page is still being built would leave the Loader asking for an empty
            // address once it completes.
            active: HvlChatroomQmlModel.isRadio
            source: active ? "qrc:/qml/ChatRoom/Guard/GuardTagEntry.qml" : ""
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            MouseArea {
                objectName: "focusFiller"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.IBeamCursor
                onClicked: edit.forceActiveFocus()
            }
        }

        CommonText {
            objectName: "sendHint"
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: 12
            visible: !main.userSilent
            text: qsTr("按Enter键发送/Ctrl+Enter换行")
            color: "#33FFFFFF"
            font.pixelSize: 12
            font.weight: Font.Medium
        }

        RadiusBlueButton {
            objectName: "sendButton"
            Layout.preferredWidth: 64
            Layout.preferredHeight: 28
            enabled: !main.userSilent && edit.text !== ""
            borderWidth: 0
            backColorNormal: "#1AFFFFFF"
            textColorNormal: "white"
            textColorDisable: "#99FFFFFF"
            textColorHover: "white"
            textStr: qsTr("发送")
            onClicked: main.enterPressed()
        }
    }

    AtList {
        id: atList
        objectName: "atList"
        onAtItemClicked: {
            main.insertAtCursor(name + " ")
        }
    }
}
