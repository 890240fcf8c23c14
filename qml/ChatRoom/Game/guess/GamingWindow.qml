import QtQuick 2.12
import ".."
import "../.."
import "../../../Common"

// The draw-and-guess game window: it follows the game's state through the
// rules, the word choice, the whiteboard, the answer and the final ranking.
// The views inside reach it as `main` and the answer layer as `answer`.
AutoCloseAWindow {
    id: main

    property int gameState: GuessInModel.gameState

    // The window's height follows the content column; the denser grid of more
    // than six players leaves a smaller margin.
    function fitHeight() {
        height = content.height + (GuessInModel.gamerCount > 6 ? 63 : 68)
    }

    width: 488
    height: 528
    windowTitle: qsTr("你画我猜")
    titleBarHeight: 44

    onGameStateChanged: {
        if (gameState === 0) {
            countDown.maxValue = 10
            countDown.value = 10
            countDown.start()
        }
    }
    onVisibleChanged: {
        if (visible)
            GuessInModel.onWindowShow()
    }

    Connections {
        target: GuessInModel
        function onSigShowWindow() {
            main.showAndActive()
        }
        function onGamerCountChanged() {
            main.fitHeight()
        }
    }

    client: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#AFF2FF" }
            GradientStop { position: 1; color: "#6D96FF" }
        }

        WhiteBoard {
            id: whiteBoard
            objectName: "whiteBoard"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            visible: main.gameState === 2 || main.gameState === 3
        }

        Column {
            id: content
            objectName: "content"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            spacing: 0

            onHeightChanged: main.fitHeight()

            Row {
                width: 448
                height: 36
                spacing: 173

                CommonButton {
                    objectName: "quitButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    visible: GuessInModel.isIngame
                    backImageNormal: "qrc:/resource/chatroom/game/guess/icon_quit.png"
                    onClicked: GuessInModel.quitGame(function() { main.hide() })
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    radius: 18
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#80FFFFFF" }
                        GradientStop { position: 1; color: "#FFFFFFFF" }
                    }

                    CountDownTimer {
                        id: countDown
                        objectName: "countDown"
                        anchors.centerIn: parent
                    }
                }

                CommonButton {
                    objectName: "miniButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    backImageNormal: "qrc:/resource/chatroom/game/guess/icon_mini.png"
                    onClicked: main.hide()
                }
            }

            Item {
                width: 448
                height: 268

                Loader {
                    objectName: "stateView"
                    anchors.bottom: parent.bottom
                    visible: main.gameState === 0 || main.gameState === 1
                    // Switched by active, the source following: a source emptied while the
                    // page is still being built would leave the Loader asking for an empty
                    // address once it completes.
                    readonly property string documentUrl:
                        main.gameState === 0 ? "qrc:/qml/ChatRoom/Game/guess/GameRule.qml"
                        : main.gameState === 1 ? "qrc:/qml/ChatRoom/Game/guess/ChooseWords.qml"
                        : ""

                    active: documentUrl !== ""
                    source: documentUrl
                }
            }

            Item {
                width: 1
                height: GuessInModel.gamerCount > 6 ? 8 : 12
            }

            Gamers {
                objectName: "gamerGrid"
            }
        }

        Answer {
            id: answer
            objectName: "answerLayer"
            anchors.fill: parent
            visible: main.gameState === 3
        }

        GameEnd {
            objectName: "gameEnd"
            anchors.fill: parent
            visible: main.gameState === 4
        }
    }
}
