import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The reward gift chooser: a card per gift, chosen by a click, with a count
// stepper that works only for chosen gifts. Every count change goes to the
// model with the field's text; the model keeps the counts.
Item {
    id: root

    property var inviteGiftModel

    width: 456
    height: 103

    // Two columns of cards 12 apart fill the chooser's width exactly; a grid
    // view's cells would need room for a spacing after the last column too.
    Flickable {
        objectName: "giftScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: cards.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CommonScrollBar {}

        Grid {
            id: cards
            objectName: "giftGrid"
            columns: 2
            spacing: 12

            Repeater {
                model: root.inviteGiftModel

                delegate: Rectangle {
                    id: card
                    objectName: "giftCard"
                    width: 222
                    height: 76
                    radius: 8
                    color: "#0D000000"
                    border.width: model.giftChoose ? 1 : 0
                    border.color: "#FF16AEF0"

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.inviteGiftModel.setGiftChoose(index, model.giftId, model.giftChoose)
                    }

                    Image {
                        objectName: "chosenMark"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 24
                        height: 16
                        visible: model.giftChoose
                        source: "qrc:/resource/chatroom/game/guess/reward_choose.png"
                    }

                    CommonImage {
                        x: 6
                        y: 6
                        width: 64
                        height: 64
                        cacheSource: model.giftIcon
                    }

                    Column {
                        x: 80
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        CommonText {
                            text: model.giftName
                            color: "#FFE8E8E9"
                            font.pixelSize: 12
                        }

                        Row {
                            spacing: 2

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                source: "qrc:/resource/chatroom/game/guess/diamond.png"
                            }

                            CommonText {
                                text: model.giftDiamonds
                                color: "#FFA2A3A5"
                                font.pixelSize: 12
                            }
                        }

                        Rectangle {
                            objectName: "stepper"
                            width: 86
                            height: 24
                            radius: 6
                            color: "transparent"
                            border.width: 1
                            border.color: "#FF46474B"
                            enabled: model.giftChoose

                            // A click beside a disabled step keeps the gift chosen.
                            MouseArea {
                                anchors.fill: parent
                            }

                            CommonButton {
                                objectName: "decreaseButton"
                                x: 0
                                width: 24
                                height: 24
                                enabled: Number(countField.text) > 1
                                backImageNormal: "qrc:/resource/chatroom/game/guess/icon_decrease.png"
                                backImageDisabled: "qrc:/resource/chatroom/game/guess/icon_decrease_disable.png"
                                onClicked: root.inviteGiftModel.giftDecerase(index, countField.text)
                            }

                            TextInput {
                                id: countField
                                objectName: "countField"

                                property bool filled: false

                                x: 24
                                width: 38
                                height: 24
                                text: model.giftCount
                                color: "white"
                                font.pixelSize: 10
                                horizontalAlignment: TextInput.AlignHCenter
                                verticalAlignment: TextInput.AlignVCenter
                                maximumLength: 5
                                selectByMouse: true
                                clip: true
                                // Whole numbers up to 10000; an empty field while typing.
                                validator: RegExpValidator { regExp: /^(10000|[0-9]{0,4})$/ }

                                // Every change once the card stands, the
                                // model's own too; the first fill is the
                                // model's value, not a change.
                                onTextChanged: {
                                    if (filled)
                                        root.inviteGiftModel.editGiftNum(index, text)
                                }
                                Component.onCompleted: filled = true
                            }

                            CommonButton {
                                objectName: "increaseButton"
                                x: 62
                                width: 24
                                height: 24
                                enabled: countField.text !== "" && Number(countField.text) >= 0
                                backImageNormal: "qrc:/resource/chatroom/game/guess/icon_add.png"
                                backImageDisabled: "qrc:/resource/chatroom/game/guess/icon_add_disable.png"
                                onClicked: root.inviteGiftModel.giftAdd(index, countField.text)
                            }
                        }
                    }
                }
            }
        }
    }
}
