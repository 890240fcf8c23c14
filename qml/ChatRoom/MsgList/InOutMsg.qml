import QtQuick 2.12
import "../../Common"

// A user entered the room: the nickname line without avatar, the entry text
// and a welcome button. A click on the button welcomes the user and hides it
// in this row view.
Item {
    id: root

    property bool welcomed: false

    width: 100
    height: 44

    UserInfo {
        y: 5
        avaVisible: false
    }

    PlainText {
        id: text
        objectName: "text"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: itemData.textStr || ""
        color: "#FFFFB600"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    CommonButton {
        objectName: "welcomeButton"
        width: 50
        height: 20
        anchors.left: text.right
        anchors.leftMargin: 10
        anchors.verticalCenter: text.verticalCenter
        visible: !!itemData.welCome && !root.welcomed
        backImageNormal: "qrc:/resource/chatroom/message/welcome_tag.png"
        onClicked: {
            itemData.onWelcomeClicked()
            root.welcomed = true
        }
    }
}
