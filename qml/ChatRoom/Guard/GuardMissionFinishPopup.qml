import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Announces that today's guard mission is done. The room page loads it while
// `guardMission.visible`; its button clears the flag, which unloads it.
Popup {
    id: root

    width: 280
    height: 370
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#FF292A2F"
    }

    contentItem: Column {
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/chatroom/guard/mission.png"
        }

        Item { width: 1; height: 25 }

        CommonText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("恭喜你\n已完成今日任务")
            color: "#FFE8E8E9"
            font.pixelSize: 18
        }

        Item { width: 1; height: 24 }

        // Written by the service, as rich text.
        CommonText {
            objectName: "missionDesc"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            textFormat: Text.RichText
            text: guardMission.desc
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Item { width: 1; height: 32 }

        TextButton {
            objectName: "okButton"
            width: parent.width - 64
            height: 38
            anchors.horizontalCenter: parent.horizontalCenter
            recRadius: 19
            borderWidth: 0
            backColorNormal: "#FF16AEF0"
            textColorNormal: "white"
            fontWeight: Font.Normal
            textStr: qsTr("我知道了")
            onClicked: guardMission.visible = false
        }
    }

    Component.onCompleted: open()
}
