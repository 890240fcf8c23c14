import QtQuick 2.12
import ".."
import "../.."
import "../../../Common"

// The joined-team window: the team's members, the reward, and for the
// inviter the start of the game, for the others leaving the team. Its height
// follows the content: any change of it recomputes it.
AutoCloseAWindow {
    id: guessWindow

    property int gameStep: 1
    property bool gameinvitor: false
    property int inviteCount: GuessPreModel.userCount
    property bool bgift: GuessPreModel.giftCount > 0

    function fittedHeight() {
        return 45 + title.height + (members.visible ? members.height : 0) + (bgift ? 28 + rewards.height : 0)
                + bottom.height
    }

    function fitHeight() {
        var fitted = fittedHeight()
        if (height !== fitted)
            height = fitted
    }

    width: 488
    height: 400
    minimumWidth: 488
    maximumWidth: 488
    windowTitle: qsTr("你画我猜")
    titleBarHeight: 44

    onHeightChanged: refit.restart()
    onBgiftChanged: refit.restart()
    onGameinvitorChanged: refit.restart()
    onInviteCountChanged: refit.restart()

    // Later: a size set while the window applies one would be overtaken by
    // it, and the grid lays its cells out when the scene is polished.
    Timer {
        id: refit
        interval: 0
        onTriggered: guessWindow.fitHeight()
    }

    client: Item {
        Column {
            width: parent.width

            GuessTitle {
                id: title
                objectName: "guessTitle"
                invitor: guessWindow.gameinvitor
                step: guessWindow.gameStep
            }

            Item {
                width: 488
                height: members.height
                visible: members.visible

                GameInviteMember {
                    id: members
                    objectName: "members"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    visible: guessWindow.inviteCount > 0
                    step: guessWindow.gameStep
                    inviteUserModel: GuessPreModel.inviteUserList
                    onHeightChanged: guessWindow.height += 1
                }
            }

            Item { width: 1; height: 28; visible: guessWindow.bgift }

            GameBeInviteRewardList {
                id: rewards
                objectName: "rewardList"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: guessWindow.bgift
                invitedGiftModel: GuessPreModel.inviteGiftList
                giftcount: GuessPreModel.giftCount
            }

            Item {
                id: bottom
                objectName: "bottomArea"
                width: 488
                height: guessWindow.gameinvitor ? 88 : 109

                CommonText {
                    objectName: "waitingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 28
                    visible: !guessWindow.gameinvitor && GuessPreModel.containself
                    text: qsTr("已接受游戏邀请，等待其他队友组队中…")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                TextButton {
                    objectName: "startButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 32
                    width: 96
                    height: 32
                    visible: guessWindow.gameinvitor
                    enabled: guessWindow.inviteCount > 0
                    recRadius: 16
                    borderWidth: 0
                    textStr: qsTr("开始游戏")
                    textFont: 14
                    textColorNormal: "white"
                    textColorDisable: "#FF747578"
                    backColorNormal: "#FF16AEF0"
                    backColorDisable: "#FF424449"
                    onClicked: GuessPreModel.startPlayGame()
                }

                TextButton {
                    objectName: "exitButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 53
                    width: 96
                    height: 32
                    visible: !guessWindow.gameinvitor
                    recRadius: 16
                    textStr: qsTr("退出游戏")
                    textFont: 14
                    textColorNormal: "white"
                    textColorDisable: "#FF747578"
                    borderColorNormal: "#FF747578"
                    borderColorHorver: "#FF16AEF0"
                    backColorNormal: "#FF292A2F"
                    backColorDisable: "#FF424449"
                    onClicked: GuessPreModel.exitPlayGame()
                }
            }
        }
    }
}
