import QtQuick 2.12
import "../../Common"

// One guild invitation: when it came, the guild and its members, and either
// the buttons to answer it or what became of it.
Item {
    id: root

    property string uidStr: ""
    property string unionIdStr: ""
    property string timeStr: ""
    property string unionImgStr: ""
    property string nameStr: ""
    property string memberLimitStr: ""
    property string memberValidStr: ""
    // 1 open, 2 refused, 3 accepted, 4 expired.
    property int statusInt: 1

    width: 400
    height: 94

    CommonText {
        x: 24
        y: 12
        text: root.timeStr
        color: "#FF747578"
        font.pixelSize: 12
    }

    Rectangle {
        x: 24
        y: 37
        width: root.width - 48
        height: 1
        color: "#0DFFFFFF"
    }

    CommonImage {
        objectName: "guildPicture"
        x: 24
        y: 46
        width: 36
        height: 36
        sourceSize: Qt.size(36, 36)
        cacheSource: root.unionImgStr
    }

    PlainText {
        objectName: "guild"
        x: 72
        y: 46
        text: root.nameStr + "(" + root.memberValidStr + "/" + root.memberLimitStr + ")"
        color: "#FFE8E8E9"
        font.pixelSize: 14
    }

    CommonText {
        x: 72
        y: 68
        text: qsTr("邀请你加入公会")
        color: "#80FFFFFF"
        font.pixelSize: 12
    }

    TextButton {
        objectName: "agreeButton"
        x: 248
        y: 52
        width: 60
        height: 28
        visible: root.statusInt === 1
        textStr: qsTr("同意")
        textColorNormal: "white"
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        borderWidth: 0
        recRadius: 14
        onClicked: inviteGuildModel.addGuild(root.uidStr, root.unionIdStr, 1, 0)
    }

    TextButton {
        objectName: "refuseButton"
        x: 316
        y: 52
        width: 60
        height: 28
        visible: root.statusInt === 1
        textStr: qsTr("拒绝")
        textColorNormal: "#FFA2A3A5"
        textColorHover: "#FFE8E8E9"
        backColorNormal: "transparent"
        borderWidth: 1
        borderColorNormal: "#FFA2A3A5"
        borderColorHorver: "#FFE8E8E9"
        recRadius: 14
        onClicked: inviteGuildModel.refuseGuild(root.uidStr, root.unionIdStr, 0, 0)
    }

    CommonText {
        objectName: "statusText"
        x: 341
        y: 56
        visible: root.statusInt >= 2 && root.statusInt <= 4
        text: root.statusInt === 2 ? qsTr("已拒绝") : root.statusInt === 3 ? qsTr("已同意") : qsTr("已失效")
        color: root.statusInt === 3 ? "#FFD4D4D5" : "#FF747578"
        font.pixelSize: 12
    }
}
