import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The game team window: single-player mode offers the game against the
// computer; in team mode it shows the team's slots and, to the initiator,
// the room's online users to invite. Its width follows the mode at once.
BaseWindow {
    id: root

    readonly property bool teamLayout: TeamInviteModel.invitor && !TeamInviteModel.offline
    readonly property int fixedWidth: teamLayout ? 708 : 400

    function showAndActive() {
        show()
        requestActivate()
    }

    // The initiator dissolves the team, a member leaves it, a watcher only closes.
    function closeByUser() {
        if (TeamInviteModel.invitor)
            TeamInviteModel.stopGame()
        else if (!MemberListModel.audience)
            TeamInviteModel.quitTeam()
        close()
    }

    width: fixedWidth
    height: 475
    minimumWidth: fixedWidth
    maximumWidth: fixedWidth
    minimumHeight: 475
    maximumHeight: 475
    flags: Qt.FramelessWindowHint | Qt.Tool
    color: "#FF292A2F"

    onActiveChanged: TeamInviteModel.front = active

    Connections {
        target: TeamInviteModel
        function onPopupInvite(x, y) {
            root.x = x
            root.y = y
            root.showAndActive()
        }
        function onCloseView() {
            root.close()
            searchBar.reset()
        }
    }

    TitleBar {
        objectName: "titleBar"
        height: 45
        targetWindow: root
        title: TeamInviteModel.gameName
        titleFont: 14
        fontWeight: Font.Medium

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: root.closeByUser()
        }
    }

    Rectangle {
        objectName: "leftSide"
        y: 45
        width: 400
        height: 430
        color: "#393A3F"

        CommonImage {
            anchors.fill: parent
            cacheSource: TeamInviteModel.bkImg
        }

        Item {
            objectName: "singlePanel"
            anchors.fill: parent
            visible: TeamInviteModel.offline

            Repeater {
                model: [
                    { x: 44, picture: TeamInviteModel.avatar },
                    { x: 262, picture: TeamInviteModel.gameIcon }
                ]

                Rectangle {
                    x: modelData.x
                    y: 32
                    width: 92
                    height: 92
                    radius: 46
                    color: "white"

                    AvaItem {
                        x: 2
                        y: 2
                        width: 88
                        height: 88
                        avaImageSource: modelData.picture
                    }
                }
            }

            TextButton {
                objectName: "robotButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 180
                width: 170
                height: 44
                recRadius: 22
                borderWidth: 0
                backColorNormal: "white"
                textStr: qsTr("开启人机对战")
                textFont: 16
                fontWeight: Font.Medium
                textColorNormal: "#CC111113"
                textColorHover: "#FF16AEF0"
                onClicked: TeamInviteModel.playWithRobot()
            }

            TextButton {
                objectName: "teamModeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 374
                width: 115
                height: 28
                recRadius: 14
                borderColorNormal: "#FFA2A3A5"
                borderColorHorver: "#E8E8E9"
                textStr: qsTr("切换组队模式")
                textFont: 14
                fontWeight: Font.Normal
                textColorNormal: "#FFA2A3A5"
                textColorHover: "#E8E8E9"
                onClicked: TeamInviteModel.switchMode()
            }
        }

        Item {
            objectName: "teamPanel"
            anchors.fill: parent
            visible: !TeamInviteModel.offline

            Item {
                width: parent.width
                height: 96

                RadiusImage {
                    id: gameIcon
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    radius: 10
                    url: TeamInviteModel.gameIcon
                }

                PlainText {
                    x: gameIcon.x + gameIcon.width + 12
                    y: 16
                    text: "[" + TeamInviteModel.gameName + "]"
                    color: "#99FFFFFF"
                    font.pixelSize: 12
                }

                // The team's size as the game logic words and colours it.
                CommonText {
                    objectName: "countDesc"
                    x: gameIcon.x + gameIcon.width + 12
                    y: 36
                    textFormat: Text.RichText
                    text: TeamInviteModel.countDesc
                    color: "white"
                    font.pixelSize: 14
                }

                PlainText {
                    x: gameIcon.x + gameIcon.width + 12
                    y: 64
                    width: parent.width - x - 16
                    text: TeamInviteModel.gameIntro
                    color: "#A2A3A5"
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }

                TextButton {
                    objectName: "singleModeButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 115
                    height: 28
                    visible: TeamInviteModel.robot
                    recRadius: 14
                    borderColorNormal: "#FFA2A3A5"
                    borderColorHorver: "#E8E8E9"
                    textStr: qsTr("切换单机模式")
                    textFont: 14
                    fontWeight: Font.Normal
                    textColorNormal: "#FFA2A3A5"
                    textColorHover: "#E8E8E9"
                    onClicked: TeamInviteModel.switchMode()
                }

                Rectangle {
                    x: 16
                    anchors.bottom: parent.bottom
                    width: 368
                    height: 1
                    color: "#0DFFFFFF"
                }
            }

            Row {
                x: 16
                y: 112
                spacing: 28

                Repeater {
                    objectName: "members"
                    model: MemberListModel.memberList

                    Item {
                        width: 104
                        height: 80

                        AvaItem {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 56
                            visible: !model.waiting
                            avaImageSource: model.waiting ? "" : model.avatar
                        }

                        AnimationAvaItem {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 56
                            visible: model.waiting
                            avaImageSource: model.waiting ? model.avatar : ""
                        }

                        PlainText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            width: Math.min(implicitWidth, parent.width)
                            text: model.nickname
                            color: model.txtclr
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }

                        Rectangle {
                            objectName: "invitorBadge"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            width: 44
                            height: 16
                            radius: 8
                            color: "white"
                            visible: model.invitor

                            CommonText {
                                anchors.centerIn: parent
                                text: qsTr("发起者")
                                color: "#FF16AEF0"
                                font.pixelSize: 11
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "rightSide"
        x: 400
        y: 45
        width: 308
        height: 430
        color: "#2F3035"
        visible: root.teamLayout

        GameSearchBar {
            id: searchBar
            objectName: "searchBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            onSearch: TeamInviteModel.searchUsers(text)
            onClearSearch: {
                if (TeamInviteModel.grouping && !TeamInviteModel.offline)
                    SearchOnlineListMode.getOnlineUsers("0")
            }
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            text: qsTr("若邀请非麦上用户，加入队伍后自动上麦")
            color: "#FF747578"
            font.pixelSize: 12
        }

        ListView {
            objectName: "onlineRows"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 93
            width: 274
            height: parent.height - y
            spacing: 4
            clip: true
            model: SearchOnlineListMode.onlineList

            delegate: Item {
                width: 274
                height: 52

                AvaItem {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    avaImageSource: model.avatar
                }

                Row {
                    x: 48
                    y: 6
                    spacing: 4

                    PlainText {
                        width: Math.min(implicitWidth, 130)
                        text: model.nickname
                        color: "#FFE8E8E9"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    Rectangle {
                        objectName: "onMikeBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 16
                        radius: 8
                        color: "white"
                        visible: model.onmike

                        CommonText {
                            anchors.centerIn: parent
                            text: qsTr("麦上")
                            color: "#FF16AEF0"
                            font.pixelSize: 11
                        }
                    }
                }

                CommonText {
                    objectName: "joinState"
                    x: 48
                    y: 28
                    text: model.joined ? qsTr("已加入") : qsTr("未加入")
                    color: model.joined ? "#FF16AEF0" : "#80FFFFFF"
                    font.pixelSize: 12
                }

                TextButton {
                    objectName: "inviteButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60
                    height: 28
                    recRadius: 14
                    borderWidth: 0
                    backColorNormal: model.invited ? "#FFD4D4D5" : "#FF16AEF0"
                    textStr: model.invited ? qsTr("已邀请") : qsTr("邀请")
                    textFont: 14
                    fontWeight: Font.Normal
                    textColorNormal: model.invited ? "#FFA2A3A5" : "#FFE8E8E9"
                    // An invited user is not invited again.
                    onClicked: {
                        if (!model.invited)
                            TeamInviteModel.inviteUser(model.uid)
                    }
                }
            }
        }
    }
}
