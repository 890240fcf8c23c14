import QtQuick 2.12
import "../../Common"

// A talent the user may invite: avatar, nickname and number, and the invite
// button.
Item {
    id: root

    property var proAvaUrl
    property var proNickName
    property var proHvlNo
    property var proUid

    signal itemClicked(var pUid, var pNick)

    width: ListView.view ? ListView.view.width : 300
    height: 58

    Row {
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        spacing: 12

        AvaItem {
            width: 36
            height: 36
            avaImageSource: root.proAvaUrl
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter

            PlainText {
                objectName: "nickName"
                width: Math.min(implicitWidth, 224 - 16 - 36 - 12 - 8)
                text: root.proNickName || ""
                color: "#FFE8E8E9"
                font.pixelSize: 14
                elide: Text.ElideRight
            }

            PlainText {
                objectName: "hvlNo"
                text: qsTr("ID:") + (root.proHvlNo || "")
                color: "#80FFFFFF"
                font.pixelSize: 12
            }
        }
    }

    TextButton {
        objectName: "inviteButton"
        x: 224
        y: 12
        autoFixdWidth: true
        fixdWidth: 60
        recRadius: height / 2
        verticalTextPadding: 8
        borderWidth: 0
        textStr: qsTr("邀请")
        textColorNormal: "#FFE8E8E9"
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        onClicked: root.itemClicked(root.proUid, root.proNickName)
    }
}
