import QtQuick 2.12
import "../../Common"

// Invites the room to listen to music; the button opens the room's music
// player (the room page's `musicPlayer`). While white noise plays, the music
// logic decides when the player may open.
BorderImage {
    id: root

    // Opens the player. The music logic may call it back after this row is
    // gone (a long feed drops rows), so it keeps what it needs.
    function openerOfPlayer() {
        var player = musicPlayer
        var handler = MusicLogicHandler
        return function() {
            if (!player.item)
                return
            player.item.show()
            handler.onEntryClicked()
        }
    }

    function openPlayer() {
        var open = openerOfPlayer()
        if (!ChatRoomIntimatModel.isNoiseClose)
            MusicLogicHandler.ensureWhiteNoise(open)
        else
            open()
    }

    width: 237
    height: 44
    source: "qrc:/resource/chatroom/message/eventBack.png"
    cache: false
    border.left: 50
    border.right: 50
    border.top: 20
    border.bottom: 20

    CommonText {
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Hey，来听听歌吧～")
        color: "white"
        font.pixelSize: 14
    }

    Button2 {
        objectName: "listenButton"
        width: 74
        height: 28
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        radius: 14
        borderWidth: 0
        text: qsTr("去听歌")
        normalTextColor: "#16AEF0"
        normalBackgroundColor: "white"
        font.pixelSize: 14
        onReleased: root.openPlayer()
    }
}
