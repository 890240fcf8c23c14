import QtQuick 2.12
import ".."
import "../.."
import "../../../Common"

// The invitee's window: who invites, the reward, and the answer for the
// step: open (refuse or accept), accepted (leave), refused (accept again).
AutoCloseAWindow {
    id: root

    property int gameStep: 2
    property bool bgift: GuessPreModel.giftCount > 0

    readonly property int fixedHeight: bgift ? 526 : 306

    function fittedHeight() {
        return fixedHeight
    }

    width: 488
    height: fixedHeight
    minimumWidth: 488
    maximumWidth: 488
    windowTitle: qsTr("游戏邀请")
    titleBarHeight: 44

    // The input row raises the height to have it recomputed: it is fixed.
    onHeightChanged: refit.restart()

    // Later: a size set while the window applies one would be overtaken by it.
    Timer {
        id: refit
        interval: 0
        onTriggered: {
            if (root.height !== root.fixedHeight)
                root.height = root.fixedHeight
        }
    }

    client: Item {
        Row {
            objectName: "countDown"
            x: 388
            y: 8
            visible: GuessPreModel.countDown >= 0

            CommonText {
                objectName: "countDownSeconds"
                text: GuessPreModel.countDown + "s"
                color: "#FFF28733"
                font.pixelSize: 12
            }

            CommonText {
                text: qsTr("后自动收起")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }
        }

        Column {
            y: 28
            width: parent.width

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                AvaItem {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    avaImageSource: GuessPreModel.invitorAvator
                }

                CommonText {
                    objectName: "invitorName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: GuessPreModel.invitorName
                    color: "#FF3EC4FF"
                    font.pixelSize: 16
                }

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("邀请你一起玩")
                    color: "white"
                    font.pixelSize: 16
                }
            }

            Item { width: 1; height: 20 }

            RadiusImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 68
                height: 68
                radius: 16
                url: "qrc:/resource/chatroom/game/guess/icon_game_guess.png"
            }

            Item { width: 1; height: 8 }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("你画我猜")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 28; visible: root.bgift }

            GameBeInviteRewardList {
                objectName: "rewardList"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.bgift
                invitedGiftModel: GuessPreModel.inviteGiftList
                giftcount: GuessPreModel.giftCount
            }

            Item { width: 1; height: root.gameStep === 0 ? 53 : 28 }

            Row {
                objectName: "openStep"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                visible: root.gameStep === 0

                TextButton {
                    objectName: "refuseButton"
                    width: 96
                    height: 36
                    recRadius: 18
                    textStr: qsTr("拒绝")
                    textFont: 14
                    textColorNormal: "white"
                    borderColorNormal: "#FFA2A3A5"
                    backColorNormal: "#FF292A2F"
                    onClicked: GuessPreModel.refuseInvite()
                }

                TextButton {
                    objectName: "acceptButton"
                    width: 96
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    recRadius: 16
                    borderWidth: 0
                    textStr: qsTr("接受邀请")
                    textFont: 14
                    textColorNormal: "white"
                    backColorNormal: "#FF16AEF0"
                    onClicked: {
                        root.gameStep = 1
                        GuessPreModel.accepetInvite()
                    }
                }
            }

            Column {
                objectName: "acceptedStep"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                visible: root.gameStep === 1

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("已接受游戏邀请，等待其他队友组队中…")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                TextButton {
                    objectName: "exitButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 32
                    recRadius: 16
                    textStr: qsTr("退出游戏")
                    textFont: 14
                    textColorNormal: "white"
                    borderColorNormal: "#FF747578"
                    backColorNormal: "#FF292A2F"
                    onClicked: GuessPreModel.exitPlayGame()
                }
            }

            Column {
                objectName: "refusedStep"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                visible: root.gameStep === 3

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("已拒绝邀请，可在组队成功前重新接受 ")
                    color: "#FFF28733"
                    font.pixelSize: 12
                }

                TextButton {
                    objectName: "reacceptButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 32
                    recRadius: 16
                    borderWidth: 0
                    textStr: qsTr("重新接受邀请")
                    textFont: 14
                    textColorNormal: "white"
                    backColorNormal: "#FF16AEF0"
                    onClicked: GuessPreModel.reaccpetInvite()
                }
            }
        }
    }
}
