import QtQuick 2.12
import ".."
import "../.."
import "../../../Common"

// The inviter's window: picks players among the seat users, may set a reward
// for the winner, and sends the invitation. Its height follows the content:
// any change of it (the input row raises it by 1 after showing) recomputes it.
AutoCloseAWindow {
    id: guessWindow

    property bool gameInvotor: false
    property int gameStep: 0
    property int inviteCount: GuessPreModel.userCount
    property int chooseCount: GuessPreModel.chooseUserCount
    property bool rewardCheck: GuessPreModel.giftSwitch

    readonly property bool listed: inviteCount > 0
    readonly property int giftGap: gameStep === 0 ? (rewardCheck ? 24 : 16) : 16

    function fittedHeight() {
        if (!listed)
            return 433
        return 45 + title.height + (stepRow.visible ? stepRow.height : 0) + members.height + 40 + 41
                + giftGap + (rewardCheck ? gifts.height : 0) + 72
    }

    function fitHeight() {
        var fitted = fittedHeight()
        if (height !== fitted)
            height = fitted
    }

    width: 488
    height: 433
    minimumWidth: 488
    maximumWidth: 488
    windowTitle: qsTr("你画我猜")
    titleBarHeight: 44

    onHeightChanged: refit.restart()
    onListedChanged: refit.restart()
    onRewardCheckChanged: refit.restart()
    onGameStepChanged: refit.restart()

    // Later: a size set while the window applies one would be overtaken by
    // it, and the grid lays its cells out when the scene is polished.
    Timer {
        id: refit
        interval: 0
        onTriggered: guessWindow.fitHeight()
    }

    client: Item {
        Column {
            id: content
            objectName: "content"
            width: parent.width

            GuessTitle {
                id: title
                objectName: "guessTitle"
                invitor: guessWindow.gameInvotor
                step: guessWindow.gameStep
            }

            Item {
                id: stepRow
                objectName: "stepRow"
                width: 488
                height: 20 + (guessWindow.listed ? 24 : 0)
                visible: guessWindow.gameStep === 0

                Row {
                    x: 16
                    height: 20

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("发起组队邀请")
                        color: "white"
                        font.pixelSize: 16
                        font.family: "Alibaba PuHuiTi M"
                    }

                    CommonText {
                        objectName: "chooseCount"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: guessWindow.chooseCount > 0
                        text: "(" + guessWindow.chooseCount + ")"
                        color: "white"
                        font.pixelSize: 16
                        font.family: "Alibaba PuHuiTi M"
                    }
                }

                Row {
                    objectName: "selectAll"
                    x: parent.width - 64
                    height: 20
                    spacing: 4
                    visible: guessWindow.inviteCount >= 2

                    Image {
                        objectName: "selectAllBox"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: GuessPreModel.allCheck ? "qrc:/resource/chatroom/game/guess/icon_choose_user.png"
                                                       : "qrc:/resource/chatroom/game/guess/icon_unchoose.png"

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: GuessPreModel.allchoose()
                        }
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("全选")
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }

            Item {
                width: 488
                height: members.height
                visible: guessWindow.listed

                GameInviteMember {
                    id: members
                    objectName: "members"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    step: guessWindow.gameStep
                    inviteUserModel: GuessPreModel.inviteUserList
                    onHeightChanged: guessWindow.height += 1
                }
            }

            Item {
                width: 488
                height: 40
                visible: guessWindow.listed
            }

            Item {
                objectName: "rewardRow"
                width: 488
                height: 41
                visible: guessWindow.listed

                Row {
                    x: 16
                    spacing: 145

                    Column {
                        objectName: "rewardLabel"
                        spacing: 4

                        CommonText {
                            text: qsTr("设置悬赏奖励")
                            color: "white"
                            font.pixelSize: 16
                        }

                        CommonText {
                            objectName: "rewardHint"
                            visible: !guessWindow.rewardCheck
                            text: qsTr("为游戏第一名设置悬赏奖励")
                            color: "#FFA2A3A5"
                            font.pixelSize: 12
                        }

                        Row {
                            objectName: "rewardSum"
                            visible: guessWindow.rewardCheck
                            spacing: 0

                            CommonText {
                                text: qsTr("奖励总计：")
                                color: "#FFA2A3A5"
                                font.pixelSize: 12
                            }

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                source: "qrc:/resource/chatroom/game/guess/diamond.png"
                            }

                            CommonText {
                                text: GuessPreModel.chooseRewardValue
                                color: "#FFA2A3A5"
                                font.pixelSize: 12
                            }

                            Item { width: 16; height: 1 }

                            CommonText {
                                text: qsTr("我的钻石")
                                color: "#FFA2A3A5"
                                font.pixelSize: 12
                            }

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                source: "qrc:/resource/chatroom/game/guess/diamond.png"
                            }

                            CommonText {
                                text: GuessPreModel.InvitorDiamonds
                                color: "#FFA2A3A5"
                                font.pixelSize: 12
                            }

                            Item { width: 8; height: 1 }

                            CommonText {
                                objectName: "chargeLink"
                                text: qsTr("充值")
                                color: "#FF3EC4FF"
                                font.pixelSize: 12

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: GuessPreModel.giftCharge()
                                }
                            }
                        }
                    }

                    Image {
                        objectName: "rewardSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 20
                        source: guessWindow.rewardCheck ? "qrc:/resource/checkbox/switch_on.png"
                                                        : "qrc:/resource/checkbox/switch_off.png"

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                guessWindow.height += guessWindow.rewardCheck ? 1 : -1
                                GuessPreModel.giftSwitchChange()
                            }
                        }
                    }
                }
            }

            Item {
                width: 488
                height: guessWindow.giftGap
                visible: guessWindow.listed
            }

            Item {
                width: 488
                height: gifts.height
                visible: guessWindow.listed && guessWindow.rewardCheck

                GameInivteGiftList {
                    id: gifts
                    objectName: "gifts"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    inviteGiftModel: GuessPreModel.inviteGiftList
                }
            }

            Item {
                objectName: "emptyState"
                width: 488
                height: emptyColumn.height + 22
                visible: !guessWindow.listed

                Column {
                    id: emptyColumn
                    y: 22
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 162
                        height: 126
                        source: "qrc:/resource/common/default_placeholder.png"
                    }

                    CommonText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("当前麦位无人，无法发起邀请")
                        color: "#FFA2A3A5"
                        font.pixelSize: 14
                    }
                }
            }

            Item {
                width: 488
                height: 72

                TextButton {
                    objectName: "inviteButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    width: 96
                    height: 32
                    recRadius: 16
                    borderWidth: 0
                    enabled: guessWindow.chooseCount > 0
                             && (!guessWindow.rewardCheck || GuessPreModel.chooseGiftCount > 0)
                    textStr: qsTr("发起邀请")
                    textFont: 14
                    textColorNormal: "white"
                    textColorDisable: "#FF747578"
                    backColorNormal: "#FF16AEF0"
                    backColorDisable: "#FF424449"
                    onClicked: GuessPreModel.startInvite()
                }
            }
        }
    }
}
