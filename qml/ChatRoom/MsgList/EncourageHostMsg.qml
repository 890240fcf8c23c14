import QtQuick 2.12
import "../../Common"

// Asks the room to reward the host who receives the guests.
Rectangle {
    width: 312
    height: 64
    color: "#66111113"
    radius: 8

    AvaItem {
        objectName: "avatar"
        x: 16
        y: 8
        width: 36
        height: 36
        imageCrop: true
        avaImageSource: itemData.avaUrl || ""
    }

    Rectangle {
        x: 18
        y: 40
        width: 32
        height: 16
        radius: 8
        color: "white"

        CommonText {
            anchors.centerIn: parent
            text: qsTr("接待")
            color: "#FFFC61CB"
            font.pixelSize: 12
        }
    }

    CommonText {
        x: 64
        y: 22
        text: qsTr("鼓励一下接待吧！")
        color: "#FFE8E8E9"
        font.pixelSize: 14
    }

    TextButton {
        objectName: "rewardButton"
        x: 228
        y: 16
        width: 68
        height: 32
        recRadius: 16
        borderWidth: 0
        textStr: qsTr("打赏")
        textColorNormal: "white"
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        onClicked: itemData.onRewardHost()
    }
}
