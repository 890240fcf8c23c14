import QtQuick 2.12
import "qrc:/qml/Common"

// The combo card that slides in while someone keeps sending a gift: who sent
// what to whom, how far the combo has come, the batch size and the combo
// count. The model starts the card's animations and is told when each ends,
// so it can move on to the next combo.
Item {
    id: root

    width: 854
    height: 60

    Connections {
        target: GiftCountModel

        function onSigInStart() {
            outAnimation.stop()
            inAnimation.restart()
        }

        function onSigOutStart() {
            inAnimation.stop()
            settle.stop()
            outAnimation.restart()
        }

        function onSigRise() {
            blink.playing = true
            blink.currentFrame = 0
        }
    }

    Item {
        id: giftview
        objectName: "giftview"

        width: 290
        height: 60
        visible: GiftCountModel.playing

        Image {
            id: card
            objectName: "card"

            width: 220
            height: 60
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            source: GiftCountModel.backImage

            Row {
                anchors.fill: parent
                leftPadding: 14
                rightPadding: 10
                spacing: 4

                AvaItem {
                    objectName: "fromAva"
                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    avaImageSource: GiftCountModel.fromAva
                }

                Column {
                    // What the avatar, the gift and the margins leave.
                    width: card.width - 14 - 32 - 48 - 10 - 2 * 4
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "fromNickName"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: GiftCountModel.fromNickName
                        color: "white"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    Row {
                        width: parent.width
                        spacing: 4

                        Text {
                            id: reward
                            text: qsTr("打赏")
                            color: "white"
                            font.pixelSize: 12
                        }

                        Text {
                            objectName: "toNickName"
                            width: parent.width - reward.width - parent.spacing
                            textFormat: Text.PlainText
                            text: GiftCountModel.toNickName
                            color: "white"
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }
                }

                Image {
                    objectName: "giftPicture"
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    source: GiftCountModel.giftUrl
                }
            }

            // The combo's progress, filling upwards from the bar's foot.
            Item {
                objectName: "processBar"
                width: 18
                height: 39 * Math.max(0, Math.min(100, GiftCountModel.process)) / 100
                anchors.right: parent.right
                anchors.rightMargin: 1
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 11
                clip: true

                Image {
                    width: 18
                    height: 39
                    anchors.bottom: parent.bottom
                    source: GiftCountModel.processBarImage
                }
            }

            AnimatedImage {
                id: blink
                objectName: "blink"

                anchors.fill: parent
                source: GiftCountModel.blinkImage
                // Played once per start or rise, then held on its last frame.
                onCurrentFrameChanged: {
                    if (frameCount > 0 && currentFrame === frameCount - 1)
                        playing = false
                }
            }
        }

        Item {
            width: 80
            height: 40
            anchors.left: card.right
            anchors.verticalCenter: card.verticalCenter

            NumberCtrl {
                objectName: "batchNum"
                anchors.top: parent.top
                anchors.left: parent.left
                small: true
                animat: false
                number: GiftCountModel.batchNum
            }

            NumberCtrl {
                objectName: "comboNum"
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                withX: true
                number: GiftCountModel.comboNum
            }
        }
    }

    ParallelAnimation {
        id: inAnimation
        objectName: "inAnimation"

        NumberAnimation {
            objectName: "slideIn"
            target: giftview
            property: "x"
            from: 300
            to: -40
            duration: 260
            easing.type: Easing.InQuad
        }

        NumberAnimation {
            objectName: "fadeIn"
            target: giftview
            property: "opacity"
            from: 0
            to: 1
            duration: 260
            easing.type: Easing.InQuad
        }

        onFinished: {
            settle.restart()
            GiftCountModel.onInAnimationFinished()
        }
    }

    SpringAnimation {
        id: settle
        objectName: "settle"

        target: giftview
        property: "x"
        from: -30
        to: 0
        spring: 5
        damping: 0.3
        duration: 200
    }

    NumberAnimation {
        id: outAnimation
        objectName: "outAnimation"

        target: giftview
        property: "opacity"
        from: 1
        to: 0
        duration: 1000
        onFinished: GiftCountModel.onOutAnimationFinished()
    }
}
