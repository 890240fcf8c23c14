import QtQuick 2.12
import "../../Common"

// A boss invites the talent into the boss's own room to serve. However it
// closes, it clears its flag, which unloads it.
ClassBWindow {
    id: root

    width: 400
    height: 280
    windowTitle: qsTr("接单提醒")
    titleBarHeight: 45
    visible: true

    onClosed: globalImNotify.voiceVisible = false
    Component.onCompleted: show()

    client: Item {
        Column {
            y: 24
            width: parent.width

            AvaItem {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                avaImageSource: globalImNotify.avatar
            }

            Item { width: 1; height: 8 }

            PlainText {
                objectName: "nickname"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: globalImNotify.nickname
                color: "#FFA2A3A5"
                font.family: "Alibaba PuHuiTi R"
                font.pixelSize: 14
            }

            Item { width: 1; height: 24 }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("邀请你进入ta的小窝进行服务～")
                color: "#FFE8E8E9"
                font.pixelSize: 14
            }

            Item { width: 1; height: 32 }

            Button2 {
                objectName: "joinButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 104
                height: 32
                text: qsTr("立即进入")
                font.pixelSize: 14
                radius: 16
                borderWidth: 0
                normalBackgroundColor: "#FF16AEF0"
                normalTextColor: "white"
                onClicked: {
                    globalImNotify.joinVoiceOrderBossRoom()
                    root.close()
                }
            }
        }
    }
}
