import QtQuick 2.12
import "../../../Common"

// The final ranking: the first three marked by pictures, the winner crowned
// and, when the game carries one, told of the reward.
Rectangle {
    id: root

    radius: 16
    gradient: Gradient {
        GradientStop { position: 0; color: "#FFAFF2FF" }
        GradientStop { position: 1; color: "#FF6D96FF" }
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 48
        anchors.leftMargin: 17
        anchors.rightMargin: 17
        anchors.bottomMargin: 17
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: "#53B9FF" }
            GradientStop { position: 1; color: "#8A8DFF" }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 14
            color: "white"
        }

        ListView {
            objectName: "ranking"
            anchors.fill: parent
            anchors.topMargin: 41
            anchors.bottomMargin: 10
            clip: true
            model: GuessInModel.rankItems
            header: Item { width: 1; height: 8 }

            delegate: Rectangle {
                readonly property int rank: index + 1

                width: ListView.view.width
                height: 68
                color: index === 0 ? "#FFF6F7F9" : "transparent"

                Item {
                    id: mark
                    x: 12
                    width: 18
                    height: parent.height

                    Image {
                        objectName: "rankPicture"
                        anchors.centerIn: parent
                        width: 18
                        height: 22
                        visible: rank <= 3
                        source: rank <= 3 ? "qrc:/resource/chatroom/game/guess/icon_%1st.png".arg(rank) : ""
                    }

                    CommonText {
                        objectName: "rankNumber"
                        anchors.centerIn: parent
                        visible: rank > 3
                        text: rank
                        color: "#FF111111"
                        font.pixelSize: 14
                        font.bold: true
                    }
                }

                Item {
                    id: avatarBox
                    anchors.left: mark.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48

                    Rectangle {
                        objectName: "winnerRing"
                        anchors.fill: parent
                        radius: 24
                        color: "transparent"
                        border.width: 2
                        border.color: "#FFFFDE55"
                        visible: index === 0
                    }

                    AvaItem {
                        anchors.centerIn: parent
                        width: 44
                        height: 44
                        avaImageSource: modelData.avatar
                    }

                    Image {
                        objectName: "crown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.top
                        anchors.bottomMargin: -6
                        width: 24
                        height: 19
                        visible: index === 0
                        source: "qrc:/resource/chatroom/game/guess/img_crown.png"
                    }
                }

                Column {
                    anchors.left: avatarBox.right
                    anchors.leftMargin: 6
                    anchors.right: score.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter

                    PlainText {
                        width: Math.min(implicitWidth, parent.width)
                        text: modelData.nickname
                        color: "#FF111111"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    CommonText {
                        objectName: "rewardLine"
                        visible: index === 0 && GuessInModel.hasReward
                        text: qsTr("WOW～获得悬赏奖励")
                        color: "#FFFE3D9C"
                        font.pixelSize: 12
                    }
                }

                Row {
                    id: score
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.verticalCenter: parent.verticalCenter

                    CommonText {
                        id: scoreValue
                        objectName: "score"
                        text: modelData.score
                        color: "#FF718CFF"
                        font.pixelSize: 16
                    }

                    CommonText {
                        anchors.baseline: scoreValue.baseline
                        text: qsTr("分")
                        color: "#FF718CFF"
                        font.pixelSize: 10
                    }
                }
            }
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 280
        height: 72
        source: "qrc:/resource/chatroom/game/guess/img_game_end.png"
    }
}
