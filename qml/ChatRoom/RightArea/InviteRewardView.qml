import QtQuick 2.12
import "qrc:/qml/Common"

// The fast-reward panel: a few gifts for one seated user, each click sends
// one. Clicks on the same gift while its combo animation plays count as a
// combo. The panel hides itself after ten seconds without a click.
Item {
    id: root

    // The row whose click started the combo animation last.
    property int currentIndex: -1

    function timerStart() {
        hideTimer.restart()
    }

    function cellClicked(cell, index, giftType) {
        if (cell.count === 0 && giftType === 2)
            return
        if (giftType === 2 || giftType === 3)
            cell.count = Math.max(0, cell.count - 1)
        fastRewardListModel.onReword(index, combo.visible && root.currentIndex === index)
        if (cell.count === 0 && giftType === 2)
            return
        combo.x = (giftRow.width < 120 ? 42 : 11) + cell.x
        combo.y = cell.y + 69
        combo.visible = true
        combo.replay()
        root.currentIndex = index
        hideTimer.restart()
    }

    width: Math.max(giftRow.width + 22, 142)
    height: 144

    Timer {
        id: hideTimer
        objectName: "hideTimer"

        interval: 10000
        onTriggered: root.visible = false
    }

    Rectangle {
        id: card
        objectName: "card"

        width: parent.width
        height: 122
        anchors.bottom: parent.bottom
        radius: 12
        clip: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#D93DC3" }
            GradientStop { position: 1; color: "#D83082" }
        }

        Image {
            anchors.right: parent.right
            anchors.rightMargin: -30
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resource/chatroom/fastReward/bg_sendgift.png"
        }

        Image {
            objectName: "close"
            width: 20
            height: 20
            anchors.top: parent.top
            anchors.topMargin: 6
            anchors.right: parent.right
            anchors.rightMargin: 6
            source: "qrc:/resource/chatroom/fastReward/icon_delete_30.png"

            MouseArea {
                objectName: "closeArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.visible = false
            }
        }
    }

    // The receiver, over the card's top edge.
    Rectangle {
        width: 44
        height: 44
        radius: 22
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: card.top
        color: "#D937A3"

        AvaItem {
            width: 36
            height: 36
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            avaImageSource: fastRewardListModel.toAvatar
        }
    }

    Row {
        y: 44
        anchors.horizontalCenter: parent.horizontalCenter

        Text {
            text: qsTr("送给")
            color: "white"
            font.pixelSize: 12
        }

        Text {
            objectName: "toNickName"
            width: Math.min(implicitWidth, root.width - 50)
            text: fastRewardListModel.toNickName
            textFormat: Text.PlainText
            color: "#FFCF38"
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }

    Row {
        id: giftRow
        objectName: "giftRow"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 11
        spacing: 4

        Repeater {
            model: fastRewardListModel

            Item {
                id: cell
                objectName: "gift" + index

                // Follows the model until the first click, then counts itself.
                property int count: giftAmount
                readonly property bool soldOut: giftType === 2 && count <= 0

                width: 58
                height: 64

                Image {
                    anchors.fill: parent
                    opacity: cell.soldOut ? 0.4 : 1
                    source: "qrc:/resource/chatroom/fastReward/img_bg_gift.png"
                }

                CommonImage {
                    width: 44
                    height: 44
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    cacheSource: giftUrl
                }

                Row {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 7
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3

                    Image {
                        width: 10
                        height: 10
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/resource/chatroom/fastReward/icon_chatroom_diamond.png"
                    }

                    Text {
                        text: giftPrice
                        color: "white"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 10
                    }
                }

                Rectangle {
                    objectName: "badge"
                    width: badgeText.width + 10
                    height: 14
                    radius: 7
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    color: Qt.rgba(0, 0, 0, 0.12)
                    visible: cell.count > 0 && giftType > 1

                    Text {
                        id: badgeText
                        objectName: "badgeText"
                        x: 5
                        anchors.verticalCenter: parent.verticalCenter
                        text: cell.count > 999 ? "999+" : String(cell.count)
                        color: "white"
                        font.pixelSize: 10
                    }
                }

                Text {
                    objectName: "soldOut"
                    anchors.centerIn: parent
                    text: qsTr("已送完")
                    color: "white"
                    font.pixelSize: 10
                    visible: cell.soldOut
                }

                MouseArea {
                    objectName: "cellArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.cellClicked(cell, index, giftType)
                }
            }
        }
    }

    // Plays once over the clicked gift; its end tells the model the combo
    // is over, also when the picture cannot animate.
    CommonAnimateImage {
        id: combo
        objectName: "combo"

        width: 58
        height: 64
        visible: false
        playing: false
        playCount: 1
        speed: 2.4
        cacheSource: "qrc:/resource/chatroom/fastReward/gift_combo.apng"
        onPlayEnd: {
            // Only a combo a click started has an end to report (a picture
            // that cannot animate also "ends" as soon as it has loaded).
            if (!visible)
                return
            visible = false
            playing = false
            fastRewardListModel.onRewordEnd()
        }
    }
}
