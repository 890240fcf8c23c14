import QtQuick 2.12
import QtQuick.Controls 2.12
import QtMultimedia 5.12
import "../../../Common"
import "../.."

// The room's music player: the play page and the music library, with the
// playback controls over the bottom of both while a song is loaded. All
// playing is done by MusicLogicHandler; this window shows its state.
AutoCloseBWindow {
    id: playerWindow

    width: 400
    height: 583
    titleBarHeight: 44
    windowTitle: qsTr("听歌")

    onVisibleChanged: {
        if (visible)
            pages.currentIndex = 0
    }

    Connections {
        target: MusicLogicHandler
        function onClosePlayerWindow() {
            playerWindow.close()
        }
    }

    client: Item {
        width: 400
        height: 539

        SwipeView {
            id: pages
            objectName: "pages"

            anchors.fill: parent
            interactive: false
            clip: true

            MusicPlayPage {
                id: playPage
                onGotoStorage: pages.currentIndex = 1
            }

            MusicStoragePage {
                onBack: pages.currentIndex = 0
            }
        }

        // The lists leave room for it at their ends while it shows.
        PartialBlur {
            id: control
            objectName: "control"

            blurTarget: pages
            blurHeight: 126
            offsetY: 413
            visible: MusicLogicHandler.musicState !== MediaPlayer.StoppedState
            mask: Component {
                Rectangle {
                    color: "#1AFFFFFF"

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true

                        ControlPannel {
                            objectName: "controlPannel"
                        }
                    }
                }
            }
        }
    }
}
