import QtQuick 2.12
import "../../Common"

// The game team's state in the room's left column: forming (with the
// counts) or playing. A click reopens the game for its players; a watcher's
// click while the team forms does nothing.
Rectangle {
    id: root

    readonly property bool forming: TeamInviteModel.grouping
    readonly property bool playing: TeamInviteModel.playing

    width: playing && !forming ? 96 : 137
    height: 40
    color: "#1AFFFFFF"
    visible: RoomInputAreaQmlModel.showGameBox && !TeamInviteModel.offline && (forming || playing)

    RadiusImage {
        x: 4
        y: 4
        width: 32
        height: 32
        radius: 4
        url: TeamInviteModel.gameIcon
    }

    Row {
        objectName: "trayText"
        x: 44
        anchors.verticalCenter: parent.verticalCenter

        CommonText {
            objectName: "formingLead"
            visible: root.forming
            text: qsTr("组队中...(")
            color: "white"
            font.pixelSize: 12
            font.family: "Alibaba PuHuiTi M"
        }

        CommonText {
            objectName: "formingCurrent"
            visible: root.forming
            text: TeamInviteModel.current
            color: "#3EC4FF"
            font.pixelSize: 12
            font.family: "Alibaba PuHuiTi M"
        }

        CommonText {
            objectName: "formingTotal"
            visible: root.forming
            text: "/" + TeamInviteModel.total + ")"
            color: "white"
            font.pixelSize: 12
            font.family: "Alibaba PuHuiTi M"
        }

        CommonText {
            objectName: "playingText"
            visible: !root.forming && root.playing
            text: qsTr("游戏中")
            color: "white"
            font.pixelSize: 12
            font.family: "Alibaba PuHuiTi M"
        }
    }

    Image {
        objectName: "trayArrow"
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 15
        width: 12
        height: 12
        visible: root.playing || (root.forming && !MemberListModel.audience)
        source: "qrc:/resource/chatroom/roomEffect/icon_textmore_white.png"
    }

    // The shine runs over the whole tray, content and all.
    CommonAnimateImage {
        objectName: "trayGlow"
        anchors.fill: parent
        visible: !TeamInviteModel.front || root.playing
        cacheSource: "qrc:/resource/chatroom/game/gameTrayBk.apng"
    }

    MouseArea {
        objectName: "trayMouse"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.playing || !MemberListModel.audience)
                GameListModel.playGame(TeamInviteModel.gameId, TeamInviteModel.gameName, TeamInviteModel.invitor)
        }
    }
}
