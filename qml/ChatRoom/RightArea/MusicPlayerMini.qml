import QtQuick 2.12
import QtMultimedia 5.12
import "../../Common"

// Tells a personal room what is playing; the room's music creator also gets
// quick controls and opens the player from here.
SpecialRectangle {
    id: root

    readonly property bool creator: MusicLogicHandler.isCreator
    readonly property bool songPlaying: MusicLogicHandler.musicState === MediaPlayer.PlayingState

    width: content.width + 24
    height: 38
    radiuses: [19, 0, 19, 0]
    color: "#14FFFFFF"
    visible: HvlChatroomQmlModel.isPersonal && (creator ? MusicLogicHandler.playing : songPlaying)

    Behavior on width {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutQuad
        }
    }

    MouseArea {
        id: hover

        anchors.fill: parent
        hoverEnabled: true

        Row {
            id: content
            objectName: "content"

            x: 16
            anchors.verticalCenter: parent.verticalCenter

            MouseArea {
                objectName: "songArea"
                width: song.width
                height: 38
                enabled: root.creator
                cursorShape: root.creator ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (musicPlayer.item)
                        musicPlayer.item.show()
                }

                Row {
                    id: song

                    anchors.verticalCenter: parent.verticalCenter

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        source: "qrc:/resource/chatroom/MusicPlayerMini/icon_listenning.png"
                    }

                    Item {
                        width: 2
                        height: 1
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 18
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("正在听")
                        color: "#CCFFFFFF"
                        font.pixelSize: 12
                    }

                    Item {
                        width: 7
                        height: 1
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 12
                        color: "#33FFFFFF"
                    }

                    Item {
                        width: 8
                        height: 1
                    }

                    ScrollingText {
                        objectName: "songText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 128
                        height: 18
                        fontSize: 12
                        textColor: "white"
                        textStr: MusicLogicHandler.currentMusicName + qsTr("-") + MusicLogicHandler.currentMusicSinger
                    }
                }
            }

            Item {
                width: 10
                height: 1
            }

            Row {
                objectName: "playback"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                visible: root.creator && (!root.songPlaying || hover.containsMouse)

                CommonButton {
                    objectName: "lastButton"
                    width: 12
                    height: 12
                    backImageNormal: "qrc:/resource/chatroom/MusicPlayerMini/icon_play_last.png"
                    backImageHover: "qrc:/resource/chatroom/MusicPlayerMini/icon_play_last_hovered.png"
                    onClicked: MusicLogicHandler.playLastMusic()
                }

                // Checked while playing. A click toggles the check before the
                // release, so the new check is what the user asks for; then
                // the button follows the player's state again.
                CommonButton {
                    objectName: "playButton"
                    width: 12
                    height: 12
                    checkable: true
                    checked: root.songPlaying
                    backImageNormal: "qrc:/resource/chatroom/MusicPlayerMini/icon_play_pause.png"
                    backImageHover: "qrc:/resource/chatroom/MusicPlayerMini/icon_play_pause_hovered.png"
                    backImageNormalChecked: "qrc:/resource/chatroom/MusicPlayerMini/icon_playing.png"
                    backImageHoverChecked: "qrc:/resource/chatroom/MusicPlayerMini/icon_playing_hovered.png"
                    onReleased: {
                        if (checked)
                            MusicLogicHandler.resume()
                        else
                            MusicLogicHandler.pause()
                        checked = Qt.binding(function() { return root.songPlaying })
                    }
                }

                CommonButton {
                    objectName: "nextButton"
                    width: 12
                    height: 12
                    backImageNormal: "qrc:/resource/chatroom/MusicPlayerMini/icon_play_next.png"
                    backImageHover: "qrc:/resource/chatroom/MusicPlayerMini/icon_play_next_hovered.png"
                    onClicked: MusicLogicHandler.playNextMusic()
                }
            }

            Item {
                width: 12
                height: 1
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                color: "#0DFFFFFF"

                // Checked while the lyric view shows lines; the check a click
                // leaves is what the user asks for, then it follows the view.
                CommonButton {
                    objectName: "lyricButton"
                    anchors.fill: parent
                    checkable: true
                    checked: lyric.lyricVisible
                    backImageNormal: "qrc:/resource/chatroom/MusicPlayerMini/icon_lyric.png"
                    backImageHover: "qrc:/resource/chatroom/MusicPlayerMini/icon_lyric_hovered.png"
                    backImageNormalChecked: "qrc:/resource/chatroom/MusicPlayerMini/icon_lyric_hovered.png"
                    onReleased: {
                        MusicLogicHandler.onShowLyricClicked(checked)
                        checked = Qt.binding(function() { return lyric.lyricVisible })
                    }
                }
            }

            Item {
                width: 4
                height: 1
                visible: root.creator
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                color: "#0DFFFFFF"
                visible: root.creator

                CommonButton {
                    objectName: "closeButton"
                    anchors.fill: parent
                    backImageNormal: "qrc:/resource/chatroom/MusicPlayerMini/icon_close.png"
                    backImageHover: "qrc:/resource/chatroom/MusicPlayerMini/icon_close_hovered.png"
                    onClicked: MusicLogicHandler.close()
                }
            }
        }
    }
}
