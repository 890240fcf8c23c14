import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"

// A one-to-one chat: the peer with follow and window buttons, the messages
// and the input box. Reads detailModel, msgListModel and isNormalModel from
// its loader (and dragOutWindow in a dragged-out window).
Item {
    id: root

    function send() {
        detailModel.sendTextMsg(input.text)
    }

    width: 728
    height: 708

    RowLayout {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 85
        spacing: 10

        AnimationAvaItem {
            objectName: "peerAvatar"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            avaImageSource: detailModel.anotherAva
            onAvaClicekd: detailModel.onAvaClicked()
        }

        Column {
            Layout.preferredHeight: 38

            Row {
                spacing: 4

                PlainText {
                    objectName: "nickName"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 16
                    color: "#E8E8E9"
                    text: detailModel.anotherNickName
                }

                Repeater {
                    // The diamond-level and certification badges.
                    model: [detailModel.diamondIcon, detailModel.certification]

                    CommonImage {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 16
                        width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 0
                        fillMode: Image.PreserveAspectFit
                        mipmap: true
                        imageCrop: false
                        cacheSource: modelData
                    }
                }
            }

            PlainText {
                objectName: "userSign"
                font.pixelSize: 12
                color: "#A2A3A5"
                text: detailModel.userSign
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Row {
            spacing: 18

            RadiusImageButton {
                objectName: "followButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: !detailModel.followed
                textStr: qsTr("关注")
                textFont: 14
                textColorNormal: "white"
                imageNormal: "qrc:/resource/im/icon_btn_follow.png"
                backColorNormal: "#16AEF0"
                backColorHover: "#3EC4FF"
                innerMargin: 15
                innnerVerticalMargin: 5
                innerSpacing: 0
                onClicked: detailModel.onFollowUserClicked()
            }

            SessionHeaderButtons {
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // A dragged-out window is moved by its header.
        Component.onCompleted: {
            if (!isNormalModel)
                dragOutWindow.titleBar = header
        }
    }

    Rectangle {
        id: separator
        y: 85
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    IMMessageList {
        objectName: "messageList"
        anchors.top: separator.bottom
        anchors.topMargin: 20
        anchors.bottom: inputArea.top
        anchors.bottomMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        model: msgListModel
    }

    Item {
        id: inputArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 160

        Rectangle {
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        // Each opener gets the global top-left corner of its button.
        Row {
            x: 15
            y: 12
            spacing: 16

            CommonButton {
                id: emojiButton
                objectName: "emojiButton"
                width: 36
                height: 36
                backImageNormal: "qrc:/resource/chatroom/inputArea/icon_chatroom_emoji.png"
                backImageHover: "qrc:/resource/chatroom/inputArea/icon_chatroom_emoji_hover.png"
                onClicked: detailModel.openEmoji(emojiButton.mapToGlobal(0, 0))
            }

            CommonButton {
                id: pictureButton
                objectName: "pictureButton"
                width: 36
                height: 36
                backImageNormal: "qrc:/resource/im/icon_im_pic.png"
                backImageHover: "qrc:/resource/im/icon_im_pic_hover.png"
                onClicked: detailModel.openImageSelect(pictureButton.mapToGlobal(0, 0))
            }

            CommonButton {
                id: giftButton
                objectName: "giftButton"
                width: 36
                height: 36
                backImageNormal: "qrc:/resource/chatroom/inputArea/icon_chatroom_sendgift.png"
                onClicked: detailModel.openGift(giftButton.mapToGlobal(0, 0))
            }
        }

        Flickable {
            id: box
            objectName: "inputBox"

            property int maxLength: 200

            anchors.fill: parent
            anchors.topMargin: 58
            anchors.leftMargin: 16
            clip: true
            contentWidth: input.width
            contentHeight: Math.max(input.contentHeight + 20, height)
            boundsBehavior: Flickable.StopAtBounds

            CommonInputCtrl {
                id: input
                objectName: "input"
                width: root.width - 19
                height: 160
                color: "white"
                font.pixelSize: 14
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAnywhere
                selectByMouse: true
                selectionColor: "steelblue"

                onTextChanged: {
                    if (length > box.maxLength) {
                        // Drop the excess just typed or pasted before the
                        // cursor; a text set from outside keeps its start.
                        var excess = length - box.maxLength
                        var end = cursorPosition >= excess ? cursorPosition : length
                        remove(end - excess, end)
                        cursorPosition = end - excess
                        return
                    }
                    if (detailModel.inputText !== text)
                        detailModel.inputText = text
                    if (contentHeight > box.contentY + box.height - 20)
                        box.contentY = contentHeight - box.height + 20
                }

                Keys.onPressed: {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                        return
                    event.accepted = true
                    // The keypad flag comes with Enter; only Ctrl breaks the line.
                    if ((event.modifiers & ~Qt.KeypadModifier) === Qt.ControlModifier) {
                        if (length >= box.maxLength)
                            return
                        var pos = cursorPosition
                        detailModel.inputText = text.slice(0, pos) + "\n" + text.slice(pos)
                        cursorPosition = pos + 1
                    } else {
                        root.send()
                    }
                }
            }

            PlainText {
                objectName: "placeholder"
                visible: !input.activeFocus && input.length === 0
                color: "#33FFFFFF"
                font.weight: Font.Medium
                font.pixelSize: 14
                text: qsTr("撩起来吧～")
            }

            ScrollBar.vertical: CommonScrollBar {
            }
        }
    }

    PlainText {
        anchors.right: parent.right
        anchors.rightMargin: 85
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        color: "#33FFFFFF"
        font.weight: Font.Medium
        font.pixelSize: 12
        text: qsTr("按Enter键发送/Ctrl+Enter换行")
    }

    RadiusBlueButton {
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        textStr: qsTr("发送")
        backColorNormal: "#1AFFFFFF"
        borderWidth: 0
        textColorNormal: "white"
        textColorDisable: "#99FFFFFF"
        enabled: input.length > 0
        onClicked: root.send()
    }

    // The input follows the model's text. Not a binding: trimming a text that
    // came from the model writes the model again while it is being followed.
    Component.onCompleted: input.text = detailModel.inputText

    Connections {
        target: detailModel
        function onInputTextChanged() {
            if (input.text !== detailModel.inputText)
                input.text = detailModel.inputText
        }
        function onSigSetInputTxt(inputTxt) {
            console.info("onSigSetInputTxt")
            // Through the model, so the input keeps following it.
            detailModel.inputText = inputTxt
        }
        function onSigClickGift() {
            console.info("onSigClickGift")
            detailModel.openGift(giftButton.mapToGlobal(0, 0))
        }
    }
}
