import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// Moves a waiting singer to another place in the queue. The field takes
// places from 1 to the queue's length; one past the end becomes the end,
// with a warning.
BaseWindow {
    id: root

    property var nIndex: 0
    property var uid: ""
    property var count: 0
    property var bossId: ""
    property var songId: ""

    function showAndActive() {
        field.text = ""
        warning.text = ""
        root.show()
        root.requestActivate()
        field.forceActiveFocus()
        singOrderModel.onJumpMicClicked()
    }

    function confirm() {
        singOrderModel.onSingOpeInsert(root.uid, root.bossId, root.songId, root.nIndex, field.text)
        root.close()
    }

    width: 400
    height: 206
    flags: Qt.FramelessWindowHint | Qt.Tool
    color: "#FF292A2F"

    Rectangle {
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#FF292A2F" }
            GradientStop { position: 1; color: "#33000000" }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#FF292A2F" }
            GradientStop { position: 1; color: "#33000000" }
        }
    }

    CommonText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        text: qsTr("移动麦序")
        color: "#FFD4D4D5"
        font.pixelSize: 16
    }

    CommonText {
        x: 64
        y: 73
        text: qsTr("将该用户的麦序移动至:")
        color: "#FFA2A3A5"
        font.pixelSize: 14
    }

    TextField {
        id: field
        objectName: "placeField"

        // The last text the field accepted: an entry past the queue's end
        // plus one is put back to it, as if the key had not been taken.
        property string accepted: ""
        property bool restoring: false

        x: 218
        y: 61
        width: 121
        height: 44
        color: "#FFE8E8E9"
        font.pixelSize: 14
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        maximumLength: 4
        focus: true
        validator: RegExpValidator { regExp: /[0-9]{0,4}/ }
        background: Rectangle {
            color: "#33000000"
            radius: 2
            border.width: 1
            border.color: "#FF16AEF0"
        }

        onTextChanged: {
            if (restoring)
                return
            var limit = Number(root.count)
            var value = parseInt(text, 10)
            if (text !== "" && value > limit + 1) {
                restoring = true
                text = accepted
                restoring = false
                return
            }
            if (text === "") {
                warning.text = qsTr("请输入麦序数字")
            } else if (value === 0) {
                text = ""
                return
            } else if (value > limit) {
                text = String(limit)
                warning.text = qsTr("当前最大麦序为") + limit
                accepted = text
                return
            } else {
                warning.text = ""
            }
            accepted = text
        }
        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()
    }

    CommonText {
        id: warning
        objectName: "warning"

        x: 218
        y: 113
        visible: text !== ""
        color: "#FFF35542"
        font.pixelSize: 12
    }

    TextButton {
        objectName: "confirmButton"
        x: 118
        y: 146
        width: 76
        height: 32
        recRadius: 16
        verticalTextPadding: 11
        borderWidth: 0
        enabled: field.text !== ""
        textStr: qsTr("确定")
        textColorNormal: "white"
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        onClicked: root.confirm()
    }

    TextButton {
        objectName: "cancelButton"
        x: 206
        y: 146
        width: 76
        height: 32
        recRadius: 16
        borderWidth: 1
        textStr: qsTr("取消")
        textColorNormal: "#FF747578"
        textColorHover: "#FFD4D4D5"
        borderColorNormal: "#FF747578"
        borderColorHorver: "#FFD4D4D5"
        backColorNormal: "transparent"
        onClicked: root.close()
    }
}
