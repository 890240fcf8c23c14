import QtQuick 2.12
import "../../../Common"

// The draw-and-guess state in the room's right column: the team forming
// (accepted of listed users) or the game running. A click shows the current
// page again.
Rectangle {
    id: root

    property int step: GuessModel.guessbubbleStatus
    property int count: GuessPreModel.userCount
    property int accpetCount: GuessPreModel.accpetCount

    readonly property bool forming: step === 1

    width: forming ? 137 : 96
    height: 40
    radius: 4
    color: "#33FFFFFF"
    visible: step === 1 || step === 2

    RadiusImage {
        x: 4
        y: 4
        width: 32
        height: 32
        radius: 4
        url: "qrc:/resource/chatroom/game/guess/icon_game_guess.png"
    }

    Row {
        objectName: "trayText"
        x: 44
        anchors.verticalCenter: parent.verticalCenter

        CommonText {
            objectName: "formingLead"
            visible: root.forming
            text: qsTr("组队中…(")
            color: "#FFE8E8E9"
            font.pixelSize: 12
        }

        CommonText {
            objectName: "formingAccepted"
            visible: root.forming
            text: root.accpetCount
            color: "#FF16AEF0"
            font.pixelSize: 12
        }

        CommonText {
            objectName: "formingTotal"
            visible: root.forming
            text: "/" + root.count + ")"
            color: "#FFE8E8E9"
            font.pixelSize: 12
        }

        CommonText {
            objectName: "playingText"
            visible: !root.forming
            text: qsTr("游戏中")
            color: "#FFE8E8E9"
            font.pixelSize: 12
        }
    }

    Image {
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 15
        width: 12
        height: 12
        source: "qrc:/resource/common/icon_textmore_white.png"
    }

    // The shine runs over the whole tray, content and all.
    CommonAnimateImage {
        objectName: "trayGlow"
        anchors.fill: parent
        cacheSource: "qrc:/resource/chatroom/game/gameTrayBk.apng"
    }

    MouseArea {
        objectName: "trayMouse"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: GuessModel.openGuessBubble()
    }
}
