import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The room's announcement, hanging under the right column's notice button:
// its title and its text, which scrolls when it is longer than the panel.
Popup {
    id: root

    padding: 0

    // Sizes the pop-up.
    background: Item {
        implicitWidth: 256
        implicitHeight: 216
    }

    Item {
        anchors.fill: parent

        Image {
            id: arrow
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/common/pic_box_arrow_up.png"
        }

        Rectangle {
            id: panel
            objectName: "panel"
            anchors.top: arrow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: "#FF292A2F"

            PlainText {
                objectName: "title"
                anchors.top: parent.top
                anchors.topMargin: 7
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: RoomNoticeAreaQmlModel.title
                color: "white"
                font.pixelSize: 14
            }

            ScrollView {
                id: scroll
                objectName: "noticeView"

                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: 256
                height: 164
                clip: true

                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical: ScrollBar {
                    objectName: "noticeScrollBar"
                    parent: scroll
                    x: scroll.width - width
                    height: scroll.height
                    width: 6
                    padding: 0
                    // On for good while the text is taller than the view.
                    policy: noticeText.height > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    contentItem: Rectangle {
                        implicitWidth: 6
                        radius: 3
                        color: "#1AFFFFFF"
                    }
                }

                TextArea {
                    id: noticeText
                    objectName: "noticeText"
                    // 245 wide: 4 on the left, the rest to the scroll bar.
                    leftPadding: 4
                    rightPadding: 256 - 4 - 245
                    topPadding: 0
                    bottomPadding: 0
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    text: RoomNoticeAreaQmlModel.notice
                    color: "white"
                    font.pixelSize: 12
                    background: null
                }
            }
        }
    }
}
