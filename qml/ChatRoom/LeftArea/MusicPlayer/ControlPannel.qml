import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtMultimedia 5.12
import "../../../Common"

// Playback controls: the progress slider, the song and its times, previous,
// play/pause and next.
Item {
    id: root

    // Whole seconds of the model's milliseconds.
    property int position: Math.round(MusicLogicHandler.position / 1000)
    property int duration: Math.round(MusicLogicHandler.duration / 1000)
    // The second a seek is heading for; 0 while none is pending.
    property int temp: 0

    // "mm:ss", with "hh:" in front from an hour on.
    function formatTime(seconds) {
        var s = Math.max(0, Math.floor(seconds || 0))
        var m = 0
        var h = 0
        if (s >= 60) {
            m = Math.floor(s / 60)
            s = s % 60
        }
        if (m >= 60) {
            h = Math.floor(m / 60)
            m = m % 60
        }
        var two = function(n) { return n < 10 ? "0" + n : "" + n }
        return (h > 0 ? two(h) + ":" : "") + two(m) + ":" + two(s)
    }

    // A song without a known length stands at its start.
    function ratio() {
        var length = MusicLogicHandler.duration
        if (!(length > 0))
            return 0
        return Math.round(MusicLogicHandler.position / length * 10000) / 10000
    }

    // Position reports older than a seek would pull the slider back: while a
    // seek is pending they are ignored until one lands within a second of it.
    function follow() {
        if (slider.pressed)
            return
        if (temp !== 0) {
            if (Math.abs(position - temp) > 1)
                return
            temp = 0
        }
        slider.value = ratio()
    }

    function seekTo(value) {
        var length = MusicLogicHandler.duration > 0 ? MusicLogicHandler.duration : 0
        // At the very end no report can land on the target: follow at once.
        if (value < 1)
            temp = Math.round(length * value / 1000)
        MusicLogicHandler.seek(length * value)
    }

    width: 400
    height: 126

    onPositionChanged: follow()

    Connections {
        target: MusicLogicHandler
        // A new song ends any seek of the old one.
        function onCurrentMusicIdChanged() {
            root.temp = 0
            root.follow()
        }
    }

    Column {
        y: 28
        width: parent.width

        MouseArea {
            id: strip

            width: 400
            height: 12
            hoverEnabled: true

            CommonSlider {
                id: slider
                objectName: "slider"

                anchors.fill: parent
                isVertical: false
                from: 0
                to: 1
                live: false
                handleVisible: strip.containsMouse
                onPressedChanged: {
                    if (!pressed)
                        root.seekTo(value)
                }
            }
        }

        Item {
            width: 1
            height: 5
        }

        RowLayout {
            x: 5
            width: parent.width - 10
            height: 15

            Scroller {
                implicitWidth: 250
                implicitHeight: 15
                spead: 30
                content: Component {
                    Row {
                        PlainText {
                            text: MusicLogicHandler.currentMusicName
                            color: "#E8E8E9"
                            font.pixelSize: 12
                        }

                        PlainText {
                            text: qsTr("-") + MusicLogicHandler.currentMusicSinger
                            color: "#A2A3A5"
                            font.pixelSize: 12
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "time"
                text: root.formatTime(root.position) + "/" + root.formatTime(root.duration)
                color: "#E8E8E9"
                font.pixelSize: 12
            }
        }

        Item {
            width: 1
            height: 7
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 184
            spacing: 48

            CommonButton {
                objectName: "lastButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_play_last.png"
                onClicked: MusicLogicHandler.playLastMusic()
            }

            // Checked while playing. A click toggles the check before the
            // release, so the new check is what the user asks for; then the
            // button follows the player's state again.
            CommonButton {
                objectName: "playButton"
                width: 40
                height: 40
                checkable: true
                checked: MusicLogicHandler.musicState === MediaPlayer.PlayingState
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_pause.png"
                backImageNormalChecked: "qrc:/resource/chatroom/MusicPlayer/icon_playing.png"
                onReleased: {
                    if (checked)
                        MusicLogicHandler.resume()
                    else
                        MusicLogicHandler.pause()
                    checked = Qt.binding(function() {
                        return MusicLogicHandler.musicState === MediaPlayer.PlayingState
                    })
                }
            }

            CommonButton {
                objectName: "nextButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_play_next.png"
                onClicked: MusicLogicHandler.playNextMusic()
            }
        }
    }
}
