import QtQuick 2.12
import "../../Common"
import ".."

// A couple invitation letter, one at a time: every close (opening the
// letter, the close button, the room going away) asks for the next one.
AutoCloseBWindow {
    id: root

    width: 400
    height: 400
    windowTitle: qsTr("邀请函")
    titleBarHeight: 44

    onClosed: cpInviteLetterView.showNextLetter()

    Connections {
        target: cpInviteLetterView
        function onNewInviteLetter() {
            root.show()
        }
    }

    client: Item {
        width: 400
        height: 356

        Image {
            anchors.bottom: parent.bottom
            width: 400
            height: 355
            cache: false
            source: "qrc:/resource/chatroom/cp/pic_cp_gift_box_3.png"

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 38
                width: 72
                height: 72
                radius: 36
                color: "#28FFFFFF"

                RadiusImage {
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    radius: 32
                    url: CPInviteLetterModel.avatar
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 116
                text: cpInviteLetterView.nickname
                textFormat: Text.PlainText
                color: "#655886"
                font.pixelSize: 16
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 154
                text: qsTr("我的心里还空着，你来吗？")
                color: "#FF4F69"
                font.pixelSize: 12
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 177
                text: qsTr("跟我绑定CP吧～")
                color: "#FF4F69"
                font.pixelSize: 12
            }

            CommonButton {
                objectName: "openButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 211
                width: 160
                height: 44
                backImageNormal: "qrc:/resource/chatroom/cp/btn_open_invitation.png"
                onClicked: {
                    cpInviteLetterView.showInvite()
                    root.close()
                }
            }
        }
    }
}
