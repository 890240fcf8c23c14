import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../../Common"

// One song row. `song` is the row's model data (musicId, musicName,
// singerAlbum, musicPlaying, isLike, collected). Library rows show their
// buttons always; rows of the liked list and the play list while hovered.
Rectangle {
    id: root

    property var song: ({})
    property int rowIndex: 0
    property bool isStorage: false
    property bool likeVisible: true
    property bool currentPlaying: song.musicId !== undefined
                                  && MusicLogicHandler.currentMusicId === song.musicId
    readonly property bool musicPlaying: !!song.musicPlaying
    readonly property bool hovered: hover.containsMouse

    function play() {
        MusicLogicHandler.play(isStorage, !likeVisible, song.musicId)
    }

    function playOrPause() {
        if (!currentPlaying)
            play()
        else if (musicPlaying)
            MusicLogicHandler.pause()
        else
            MusicLogicHandler.resume()
    }

    width: 400
    height: 60
    color: hovered ? "#333439" : "#292A2F"

    MouseArea {
        id: hover

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onDoubleClicked: root.play()

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 4

            Item {
                Layout.fillHeight: true
                implicitWidth: 20
                visible: !root.isStorage || root.currentPlaying

                Text {
                    objectName: "number"
                    y: 9
                    visible: !root.isStorage && !root.currentPlaying
                    text: root.rowIndex + 1
                    color: "#9F9F9F"
                    font.pixelSize: 14
                }

                AnimatedImage {
                    objectName: "playingMark"
                    y: 13
                    width: 14
                    height: 14
                    visible: root.currentPlaying
                    playing: visible && root.musicPlaying
                    source: visible ? "qrc:/resource/chatroom/MusicPlayer/icon_music_playing.apng" : ""
                }
            }

            Column {
                Layout.alignment: Qt.AlignVCenter
                spacing: 3

                ScrollingText {
                    objectName: "name"
                    width: 224
                    height: 20
                    fontSize: 14
                    textStr: root.song.musicName || ""
                    textColor: root.currentPlaying ? "#16AEF0" : "#E8E8E9"
                    textActive: root.currentPlaying
                }

                ScrollingText {
                    objectName: "singer"
                    width: 224
                    height: 17
                    fontSize: 12
                    textStr: root.song.singerAlbum || ""
                    textColor: root.currentPlaying ? "#9916AEF0" : "#747578"
                    textActive: root.currentPlaying
                }
            }

            Item {
                Layout.fillWidth: true
            }

            CommonButton {
                objectName: "playButton"
                implicitWidth: 28
                implicitHeight: 28
                visible: root.isStorage || root.hovered
                checked: root.musicPlaying
                // The check shows the row's data; a click only asks the model.
                onToggled: checked = Qt.binding(function() { return root.musicPlaying })
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_click_play.png"
                backImageHover: "qrc:/resource/chatroom/MusicPlayer/icon_click_play_hovered.png"
                backImageNormalChecked: "qrc:/resource/chatroom/MusicPlayer/icon_click_pause.png"
                backImageHoverChecked: "qrc:/resource/chatroom/MusicPlayer/icon_click_pause_hovered.png"
                onClicked: root.playOrPause()
            }

            CommonButton {
                objectName: "likeButton"
                implicitWidth: 28
                implicitHeight: 28
                visible: root.likeVisible && (root.isStorage || root.hovered)
                checked: !!root.song.isLike
                onToggled: checked = Qt.binding(function() { return !!root.song.isLike })
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_like.png"
                backImageHover: "qrc:/resource/chatroom/MusicPlayer/icon_like_hovered.png"
                backImageNormalChecked: "qrc:/resource/chatroom/MusicPlayer/icon_like_checked.png"
                backImageHoverChecked: "qrc:/resource/chatroom/MusicPlayer/icon_like_checked_hovered.png"
                onClicked: MusicLogicHandler.setMusicLike(root.song.musicId, !root.song.isLike)
            }

            CommonButton {
                objectName: "collectButton"
                implicitWidth: 28
                implicitHeight: 28
                visible: root.isStorage
                checked: !!root.song.collected
                onToggled: checked = Qt.binding(function() { return !!root.song.collected })
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_add_music.png"
                backImageHover: "qrc:/resource/chatroom/MusicPlayer/icon_add_music_hovered.png"
                backImageNormalChecked: "qrc:/resource/chatroom/MusicPlayer/icon_add_music_checked.png"
                backImageHoverChecked: "qrc:/resource/chatroom/MusicPlayer/icon_add_music_checked_hovered.png"
                onClicked: MusicLogicHandler.setMusicCollected(root.song.musicId, !root.song.collected)
            }

            CommonButton {
                objectName: "deleteButton"
                implicitWidth: 28
                implicitHeight: 28
                visible: !root.isStorage && root.hovered
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_delete.png"
                backImageHover: "qrc:/resource/chatroom/MusicPlayer/icon_delete_hovered.png"
                // The play list shows the like button; the liked list does not.
                onClicked: {
                    if (root.likeVisible)
                        MusicLogicHandler.setMusicCollected(root.song.musicId, false)
                    else
                        MusicLogicHandler.setMusicLike(root.song.musicId, false)
                }
            }
        }
    }
}
