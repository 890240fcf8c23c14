import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The word choice: the drawer picks one of the offered words (and may pick
// another until the drawing starts); the others see who is choosing.
Item {
    id: root

    property bool isChooser: GuessInModel.isDrawer
    property int choosedWordIdx: -1

    width: 448
    height: 264

    // The picked word stays picked when it is clicked again.
    ButtonGroup {
        id: wordGroup
    }

    // A new word choice starts with none picked.
    Connections {
        target: main
        function onGameStateChanged() {
            if (main.gameState === 1)
                root.choosedWordIdx = -1
        }
    }

    Rectangle {
        y: 40
        width: 448
        height: 224
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: "#53B9FF" }
            GradientStop { position: 1; color: "#8A8DFF" }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 442
            height: 218
            radius: 14
            color: "white"

            Grid {
                objectName: "words"
                anchors.centerIn: parent
                visible: root.isChooser
                columns: 2
                rowSpacing: 12
                columnSpacing: 24

                Repeater {
                    model: root.isChooser ? GuessInModel.chooseWords : []

                    CommonButton {
                        objectName: "word"
                        width: 160
                        height: 60
                        checkable: true
                        checked: index === root.choosedWordIdx
                        ButtonGroup.group: wordGroup
                        backImageNormal: "qrc:/resource/chatroom/game/guess/bg_word.png"
                        backImageHover: "qrc:/resource/chatroom/game/guess/bg_word.png"
                        backImageNormalChecked: "qrc:/resource/chatroom/game/guess/bg_word_choose.png"
                        onClicked: {
                            root.choosedWordIdx = index
                            GuessInModel.chooseWord(modelData.id)
                        }

                        PlainText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 14
                            text: modelData.answer
                            color: "white"
                            font.pixelSize: 16
                            font.family: "Alibaba PuHuiTi M"
                        }
                    }
                }
            }

            Column {
                objectName: "chooser"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 52
                visible: !root.isChooser

                AvaItem {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    avaImageSource: GuessInModel.chooserAva
                }

                Item { width: 1; height: 10 }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: GuessInModel.chooserNick
                    color: "#FF111111"
                    font.pixelSize: 16
                }

                Item { width: 1; height: 6 }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("正在选词")
                    color: "#FF111111"
                    font.pixelSize: 16
                    font.family: "Alibaba PuHuiTi M"
                }
            }
        }
    }

    Image {
        objectName: "heading"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.isChooser ? 304 : 209
        height: 80
        source: root.isChooser ? "qrc:/resource/chatroom/game/guess/choose_words.png"
                               : "qrc:/resource/chatroom/game/guess/wait_choose.png"
    }
}
