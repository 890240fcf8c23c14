import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../../Common"

// The player's first page: the liked songs and the room's play list, each on
// its tab, with the play-mode, add and stop buttons above them.
Rectangle {
    id: playPage

    signal gotoStorage()

    // The empty lists' button opens the library through here.
    function skip() {
        gotoStorage()
    }

    width: 400
    height: 539
    color: "#292A2F"

    Connections {
        target: MusicLogicHandler
        function onSkipToPlayList() {
            playTab.checked = true
            swipe.currentIndex = 1
        }
    }

    ButtonGroup {
        id: tabs
    }

    Column {
        y: 24
        width: parent.width

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 224
            height: 32
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: "#33FFFFFF"

            Row {
                TabRectangleButton {
                    id: likeTab
                    objectName: "likeTab"

                    width: 112
                    height: 32
                    buttonText: qsTr("我喜欢的")
                    checked: true
                    ButtonGroup.group: tabs
                    onClicked: swipe.currentIndex = 0

                    Text {
                        objectName: "likeCount"
                        x: 89
                        y: 3
                        visible: likeList.count > 0
                        text: likeList.count
                        color: likeTab.checked ? "#E8E8E9" : "#A2A3A5"
                        font.pixelSize: 12
                    }
                }

                TabRectangleButton {
                    id: playTab
                    objectName: "playTab"

                    width: 112
                    height: 32
                    buttonText: qsTr("播放列表")
                    ButtonGroup.group: tabs
                    onClicked: swipe.currentIndex = 1

                    Text {
                        objectName: "playCount"
                        x: 89
                        y: 3
                        visible: playList.count > 0
                        text: playList.count
                        color: playTab.checked ? "#E8E8E9" : "#A2A3A5"
                        font.pixelSize: 12
                    }
                }
            }
        }

        Item {
            width: 1
            height: 16
        }

        RowLayout {
            x: 20
            width: parent.width - 40
            height: 28
            spacing: 7

            SwitchModeBtn {
                objectName: "switchModeBtn"
                visible: swipe.currentIndex === 0 ? !likeList.empty : !playList.empty
            }

            Item {
                Layout.fillWidth: true
            }

            CommonButton {
                objectName: "addButton"
                implicitWidth: 28
                implicitHeight: 28
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_add.png"
                backImageHover: "qrc:/resource/chatroom/MusicPlayer/icon_add_hovered.png"
                onClicked: playPage.gotoStorage()
            }

            CommonButton {
                objectName: "stopButton"
                implicitWidth: 28
                implicitHeight: 28
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_close_music.png"
                backImageHover: "qrc:/resource/chatroom/MusicPlayer/icon_close_music_hovered.png"
                onClicked: MusicLogicHandler.close()
            }
        }

        Item {
            width: 1
            height: 12
        }

        SwipeView {
            id: swipe
            objectName: "swipe"

            width: parent.width
            height: 426
            interactive: false
            clip: true

            MusicLikeList {
                id: likeList
                objectName: "likeList"
                listModel: MusicLogicHandler.likeList
            }

            MusicPlayList {
                id: playList
                objectName: "playList"
                listModel: MusicLogicHandler.playList
            }
        }
    }
}
