import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The room's games over the input row's game button: a click on a game
// starts it (the draw-and-guess game opens its own set-up) and closes the
// pop-up.
Popup {
    id: root

    function pick(code, id, name) {
        if (code === "DRAW_SOMETHING")
            GameListModel.openGuessEntry(id, name)
        else
            GameListModel.playGame(id, name)
        close()
    }

    function tagText(status) {
        switch (status) {
        case 1:
            return qsTr("组队中")
        case 2:
            return qsTr("进行中")
        default:
            return ""
        }
    }

    width: 80 * GameListModel.count - 16 + 32
    height: 131
    padding: 0
    modal: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Item {
        Rectangle {
            width: root.width
            height: root.height - 11
            color: "#FF292A2F"
            radius: 2
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height - 11
            source: "qrc:/resource/common/pic_box_arrow_down.png"
        }
    }

    contentItem: Item {
        Row {
            x: 16
            y: 16
            spacing: 16

            Repeater {
                objectName: "games"
                model: GameListModel.gameList

                Item {
                    width: 64
                    height: 92

                    RadiusImage {
                        width: 64
                        height: 64
                        radius: 10
                        url: model.icon
                    }

                    MouseArea {
                        objectName: "gameIcon"
                        width: 64
                        height: 64
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.pick(model.code, model.id, model.name)
                    }

                    Image {
                        objectName: "guessTag"
                        width: 41
                        height: 16
                        visible: model.name === "你画我猜" && model.status !== 0
                        source: "qrc:/resource/chatroom/game/guess/bg_guess_tab.png"

                        CommonText {
                            objectName: "guessTagText"
                            anchors.centerIn: parent
                            text: root.tagText(model.status)
                            color: "white"
                            font.pixelSize: 11
                        }
                    }

                    PlainText {
                        objectName: "gameName"
                        width: Math.min(implicitWidth, 64)
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: model.name
                        color: "white"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
