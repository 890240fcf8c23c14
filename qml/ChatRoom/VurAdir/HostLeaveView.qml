import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// Tells the buyer the host was lost: leave the room, or be matched again.
// Both buttons act on press.
BaseWindow {
    id: root

    function showAndActive() {
        root.show()
        root.requestActivate()
    }

    width: 400
    height: 306
    color: "#FF292A2F"
    modality: Qt.ApplicationModal
    flags: Qt.FramelessWindowHint | Qt.Dialog

    // Sized by the window itself: the content item only follows once shown.
    Column {
        x: (root.width - width) / 2
        y: 20

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/common/default_placeholder_error.png"
        }

        Item {
            width: 1
            height: 16
        }

        CommonText {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("接待网络不佳，无法回到房间，") + "\n" + qsTr("平台将为你重新匹配接待")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Item {
            width: 1
            height: 30
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            TextButton {
                objectName: "leaveButton"
                autoFixdWidth: true
                fixdWidth: 104
                height: 32
                recRadius: 16
                verticalTextPadding: 12
                borderWidth: 0
                textStr: qsTr("退出房间")
                textColorNormal: "white"
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                onPressed: {
                    ffplayModel.onUserLeaveRoom()
                    ffplayModel.onDolv1()
                    root.close()
                }
            }

            TextButton {
                objectName: "rematchButton"
                autoFixdWidth: true
                fixdWidth: 104
                height: 32
                recRadius: 16
                verticalTextPadding: 12
                borderWidth: 1
                textStr: qsTr("重新匹配")
                textColorNormal: "#FFD4D4D5"
                borderColorNormal: "#FF747578"
                borderColorHorver: "#FFD4D4D5"
                backColorNormal: "transparent"
                onPressed: {
                    ffplayModel.onTryMatchExpeditedByQmldialog()
                    root.close()
                }
            }
        }
    }
}
