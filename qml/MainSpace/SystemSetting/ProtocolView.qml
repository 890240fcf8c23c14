import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The guild terms to accept before joining a guild.
Window {
    id: root

    property var uidStr: ""
    property var unionIdStr: ""

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 188
    flags: Qt.FramelessWindowHint | Qt.Window | Qt.WindowStaysOnTopHint
    color: "#FF292A2F"

    // Drags the window from anywhere.
    TitleBar {
        anchors.fill: parent
        bkColor: "transparent"
        targetWindow: root
    }

    CommonText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 25
        text: qsTr("温馨提示")
        color: "#FFD4D4D5"
        font.pixelSize: 16
    }

    PlainText {
        objectName: "protocol"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        text: inviteGuildModel.protocalText
        color: "#FF3EC4FF"
        font.pixelSize: 14

        MouseArea {
            objectName: "protocolArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: inviteGuildModel.showProtocolHtml()
        }
    }

    CommonText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        text: qsTr("同意并接受全部条款后方可加入公会")
        color: "#FFA2A3A5"
        font.pixelSize: 16
    }

    TextButton {
        objectName: "agreeButton"
        x: 97
        y: 128
        width: 117
        height: 32
        textStr: qsTr("同意并加入")
        textColorNormal: "white"
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        borderWidth: 0
        recRadius: 16
        onClicked: {
            inviteGuildModel.addGuild(root.uidStr, root.unionIdStr, 1, 1)
            root.close()
        }
    }

    TextButton {
        objectName: "cancelButton"
        x: 226
        y: 128
        width: 76
        height: 32
        textStr: qsTr("取消")
        textColorNormal: "#FFA2A3A5"
        textColorHover: "#FFE8E8E9"
        backColorNormal: "transparent"
        borderWidth: 1
        borderColorNormal: "#FFA2A3A5"
        borderColorHorver: "#FFE8E8E9"
        recRadius: 16
        onClicked: root.close()
    }
}
