import QtQuick 2.12
import "qrc:/qml/Common"

// Stands in for the outside game client once a game against the computer
// starts: the user faces the computer in the game of the team window, the
// match time runs, and leaving (the button or the close button) ends the
// game, so the room's game state is free again.
ClassAWindow {
    id: match
    objectName: "robotGameWindow"

    // Seconds since the match started.
    property int seconds: 0

    // A new match of the team window's game.
    function begin() {
        seconds = 0
        clock.restart()
    }

    function leave() {
        clock.stop()
        TeamInviteModel.playing = false
        close()
    }

    windowTitle: TeamInviteModel.gameName + qsTr(" · 人机对战")
    titleBarHeight: 44
    width: 400
    height: 44 + 300

    onClosed: leave()

    Timer {
        id: clock
        interval: 1000
        repeat: true
        onTriggered: match.seconds += 1
    }

    client: Item {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 40

            Column {
                spacing: 8

                AvaItem {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88
                    height: 88
                    avaImageSource: mainView.avatarUrl
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: mainView.userName
                    color: "white"
                    font.pixelSize: 14
                }
            }

            CommonText {
                y: 30
                text: "VS"
                color: "#FF3EC4FF"
                font.pixelSize: 24
            }

            Column {
                spacing: 8

                AvaItem {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88
                    height: 88
                    avaImageSource: TeamInviteModel.gameIcon
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("电脑")
                    color: "white"
                    font.pixelSize: 14
                }
            }
        }

        CommonText {
            objectName: "matchState"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176
            text: qsTr("对战中 %1:%2").arg(("0" + Math.floor(match.seconds / 60)).slice(-2))
                                      .arg(("0" + match.seconds % 60).slice(-2))
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Rectangle {
            objectName: "leaveButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 220
            width: 120
            height: 36
            radius: 18
            color: leaveMouse.containsMouse ? "#FF3EC4FF" : "#FF16AEF0"

            CommonText {
                anchors.centerIn: parent
                text: qsTr("退出对战")
                color: "white"
                font.pixelSize: 14
            }

            MouseArea {
                id: leaveMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: match.leave()
            }
        }
    }
}
