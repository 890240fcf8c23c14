import QtQuick 2.12
import "../../../Common"

// The head of the inviter's and the joined-team windows: the game's picture,
// the holding window's title with the team's state, the rule of two players
// and, for the inviter once invitations went out, the dissolve button.
// The holding window is `guessWindow`.
Item {
    id: root

    property int step: 0
    property bool invitor: false

    width: 448
    height: 104

    RadiusImage {
        id: gamePicture
        x: 16
        y: 16
        width: 56
        height: 56
        radius: 4
        url: "qrc:/resource/chatroom/game/guess/icon_game_guess.png"
    }

    Row {
        id: titleRow
        anchors.left: gamePicture.right
        anchors.leftMargin: 12
        y: gamePicture.y + 8
        spacing: 8

        CommonText {
            objectName: "windowTitle"
            text: guessWindow.windowTitle
            color: "white"
            font.pixelSize: 16
            font.family: "Alibaba PuHuiTi M"
        }

        CommonText {
            objectName: "teamState"
            anchors.bottom: parent.bottom
            text: root.invitor ? qsTr("(组队邀请中…)") : qsTr("(组队中…)")
            color: "#FF16AEF0"
            font.pixelSize: 12
        }
    }

    CommonText {
        anchors.left: titleRow.left
        anchors.top: titleRow.bottom
        anchors.topMargin: 4
        text: qsTr("至少2人才可以发起游戏")
        color: "#FFA2A3A5"
        font.pixelSize: 12
    }

    TextButton {
        objectName: "dismissButton"
        x: 392
        y: 30
        width: 72
        height: 32
        visible: root.invitor && root.step === 1
        recRadius: 16
        textStr: qsTr("解散游戏")
        textFont: 12
        textColorNormal: "white"
        borderColorNormal: "#FFA2A3A5"
        backColorNormal: "#FF292A2F"
        onClicked: GuessPreModel.dismissGame()
    }
}
