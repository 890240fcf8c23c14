import QtQuick 2.12
import "../../Common"
import ".."

// An invitation to a game: accepted or refused, it is answered for the
// current game team's game; every close tells the model it is gone.
AutoCloseBWindow {
    id: root

    function answer(accept) {
        GameInviteModel.acceptInvite(TeamInviteModel.gameId, accept)
        close()
    }

    width: 400
    height: 380
    windowTitle: qsTr("发送邀请")
    titlebarTextColor: "white"
    cuttingLineVisible: false

    onClosed: GameInviteModel.disappear()

    Connections {
        target: GameInviteModel
        function onPopupInvite() {
            root.show()
        }
    }

    background: Image {
        source: "qrc:/resource/chatroom/game/background_game.png"
    }

    client: Item {
        RadiusImage {
            x: 149
            y: 110 - root.titleBarHeight
            width: 100
            height: 100
            radius: 12
            url: GameInviteModel.gameIcon
        }

        PlainText {
            objectName: "gameName"
            x: 49
            y: 226 - root.titleBarHeight
            width: 300
            horizontalAlignment: Text.AlignHCenter
            text: GameInviteModel.gameName
            color: "white"
            font.pixelSize: 14
            elide: Text.ElideRight
        }

        CommonText {
            x: 49
            y: 256 - root.titleBarHeight
            width: 300
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("邀你一起玩游戏")
            color: "white"
            font.pixelSize: 20
            font.family: "Alibaba PuHuiTi M"
        }

        TextButton {
            objectName: "acceptButton"
            x: 117
            y: 308 - root.titleBarHeight
            width: 72
            height: 32
            recRadius: 16
            borderWidth: 0
            backColorNormal: "#16AEF0"
            backColorHover: "#3EC4FF"
            textStr: qsTr("接受")
            textFont: 14
            fontWeight: Font.Normal
            textColorNormal: "white"
            onClicked: root.answer(true)
        }

        TextButton {
            objectName: "refuseButton"
            x: 205
            y: 308 - root.titleBarHeight
            width: 72
            height: 32
            recRadius: 16
            borderColorNormal: "#FF46474B"
            borderColorHorver: "#FF16AEF0"
            textStr: qsTr("残忍拒绝")
            textFont: 14
            fontWeight: Font.Normal
            textColorNormal: "#FFA2A3A5"
            textColorHover: "#FF16AEF0"
            onClicked: root.answer(false)
        }
    }
}
