import QtQuick 2.12
import "../../../Common"

// The reward for the winner as invitees and members see it: one centred
// row of the reward gifts with their counts.
Item {
    id: root

    property var invitedGiftModel
    property int giftcount: 0

    width: 448
    height: 180

    Rectangle {
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#FF3EC4FF" }
            GradientStop { position: 1; color: "#FF718CFF" }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 11
            color: "#FF292A2F"
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 206
        height: 28
        source: "qrc:/resource/chatroom/game/guess/img_gift_reward.png"
    }

    Row {
        id: gifts
        objectName: "rewardRow"
        // Centred for one to three gifts (54, 120, 186); more start at the edge.
        x: root.giftcount >= 1 && root.giftcount <= 3 ? [186, 120, 54][root.giftcount - 1]
                                                      : Math.max(0, (root.width - width) / 2)
        y: 48
        spacing: 56

        Repeater {
            model: root.invitedGiftModel

            Column {
                objectName: "rewardGift"
                width: 76
                spacing: 4

                Item {
                    width: 76
                    height: 76

                    CommonImage {
                        anchors.fill: parent
                        cacheSource: model.giftIcon
                    }

                    Rectangle {
                        objectName: "countBadge"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: badgeText.implicitWidth + 10
                        height: 16
                        radius: 8
                        color: "#FF3EC4FF"

                        CommonText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: model.giftCount
                            color: "white"
                            font.pixelSize: 12
                        }
                    }
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: model.giftName
                    color: "#FFE8E8E9"
                    font.pixelSize: 12
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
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
            }
        }
    }
}
