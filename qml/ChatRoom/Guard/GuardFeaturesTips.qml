import QtQuick 2.12
import "../../Common"

// The tip over the input row's medal entry telling that a medal can be worn
// when speaking; its close picture puts it away for good.
Column {
    id: root

    visible: guardLogicHandler.showTips

    Rectangle {
        width: 202
        height: 60
        radius: 16
        color: "#FF16AEF0"

        Row {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            CommonText {
                width: 154
                text: qsTr("发言可以佩戴守护勋章啦点击可切换勋章")
                color: "white"
                font.pixelSize: 14
                wrapMode: Text.WrapAnywhere
            }

            Image {
                width: 16
                height: 16
                source: "qrc:/resource/common/white_close_x16.png"

                MouseArea {
                    objectName: "tipsClose"
                    anchors.fill: parent
                    cursorShape: Qt.OpenHandCursor
                    onClicked: guardLogicHandler.showTips = false
                }
            }
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resource/common/bule_triangle_down.png"
    }
}
