import QtQuick 2.12
import "../../../Common"

// The players of the game: six in a row, denser above six. Each slot shows
// the avatar, whether the player speaks, the score, the player's state and,
// for 3 s after each answer, whether it was right.
Grid {
    id: root

    readonly property bool dense: GuessInModel.gamerList.length > 6

    columns: dense ? 5 : 6
    columnSpacing: dense ? 18 : 1
    rowSpacing: 1

    Repeater {
        objectName: "gamers"
        model: GuessInModel.gamerList

        Item {
            id: cell

            readonly property var gamer: modelData
            readonly property bool present: !gamer.gamerEmpty && gamer.gamerIn

            width: 76
            height: 76

            CommonAnimateImage {
                objectName: "wave"
                anchors.fill: parent
                visible: cell.gamer.waveVisible
                cacheSource: "qrc:/resource/seat/sound_wave_83.apng"
            }

            Rectangle {
                id: ring
                anchors.centerIn: parent
                width: 48
                height: 48
                radius: 24
                color: "transparent"
                border.width: cell.gamer.gamerIn ? 1 : 0
                border.color: "white"

                AvaItem {
                    objectName: "avatar"
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                    avaImageSource: cell.gamer.gamerEmpty ? "qrc:/resource/seat/empty_seat_r54.png"
                                                          : cell.gamer.avaString
                    onAvaClicekd: GuessInModel.showUserCard(cell.gamer.uid)
                }

                Rectangle {
                    objectName: "veil"
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                    radius: 23
                    color: "#997EACFF"
                    visible: !cell.gamer.gamerEmpty && !cell.gamer.gamerIn
                }

                Rectangle {
                    objectName: "score"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 18
                    height: 18
                    radius: 9
                    color: "#6890EE"
                    border.width: 1
                    border.color: "white"
                    visible: cell.present

                    CommonText {
                        anchors.centerIn: parent
                        text: cell.gamer.totalScore
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }

            Rectangle {
                objectName: "statusBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 38
                height: 16
                radius: 8
                color: "#FFFF9808"
                border.width: 1
                border.color: "white"
                visible: cell.present && cell.gamer.status !== 0

                CommonText {
                    anchors.centerIn: parent
                    text: cell.gamer.status === 2 ? qsTr("正在画") : qsTr("选词中")
                    color: "white"
                    font.pixelSize: 10
                }
            }

            Rectangle {
                id: answerBadge
                objectName: "answerBadge"

                property bool isRight: false

                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 38
                height: 16
                radius: 8
                color: isRight ? "#FF1DD36D" : "#FFFF5151"
                border.width: 1
                border.color: "white"
                visible: false

                Row {
                    anchors.centerIn: parent
                    spacing: 1

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        visible: !answerBadge.isRight
                        source: "qrc:/resource/chatroom/game/guess/answer_X.png"
                    }

                    PlainText {
                        id: answerText
                        objectName: "answerText"
                        width: answerBadge.isRight ? implicitWidth : Math.min(implicitWidth, 20)
                        clip: true
                        color: "white"
                        font.pixelSize: 10
                    }
                }

                Timer {
                    id: answerTimer
                    objectName: "answerTimer"
                    interval: 3000
                    onTriggered: answerBadge.visible = false
                }

                Connections {
                    target: cell.gamer
                    function onSigAnswer(answerRight, score, answerStr) {
                        answerBadge.isRight = answerRight
                        answerText.text = answerRight ? "+" + score : answerStr
                        answerBadge.visible = true
                        answerTimer.restart()
                    }
                }
            }
        }
    }
}
