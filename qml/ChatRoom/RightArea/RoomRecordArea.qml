import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Tells, under the right column's record button, that a recording has been
// saved, with a link that opens its folder.
Popup {
    padding: 0

    // Sizes the pop-up.
    background: Item {
        implicitWidth: 277
        implicitHeight: 45
    }

    Item {
        anchors.fill: parent

        Image {
            id: arrow
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/common/pic_box_arrow_up.png"
        }

        Rectangle {
            anchors.top: arrow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: "#FF292A2F"

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.top: parent.top
                anchors.topMargin: 9
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 9

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("录制结束，录制视频已保存至")
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }

                CommonText {
                    objectName: "folderLink"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("文件夹地址")
                    color: "#16AEF0"
                    font.pixelSize: 14

                    MouseArea {
                        objectName: "folderMouse"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: RoomRecordAreaQmlModel.onRecordPathClick()
                    }
                }
            }
        }
    }
}
