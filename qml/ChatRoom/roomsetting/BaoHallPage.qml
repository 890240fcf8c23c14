import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Room settings: the hall's user picker over the users who took the order
// (`TakenListModel`).
Flickable {
    id: root

    width: 520
    height: 555
    clip: true
    contentWidth: width
    contentHeight: content.height + 48
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
        objectName: "pageBar"
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        contentItem: Rectangle {
            implicitWidth: 6
            radius: 3
            color: "#1AFFFFFF"
        }
    }

    Rectangle {
        parent: root
        z: -1
        anchors.fill: parent
        color: "#FF292A2F"
    }

    Column {
        id: content
        x: 28
        y: 24
        width: 464
        spacing: 12

        Item {
            width: parent.width
            height: addButton.height

            Row {
                anchors.verticalCenter: parent.verticalCenter

                CommonText {
                    text: qsTr("*")
                    color: "#FFF35542"
                    font.pixelSize: 14
                }

                CommonText {
                    text: qsTr("选择用户")
                    color: "#FFA2A3A5"
                    font.pixelSize: 14
                }
            }

            TextButton {
                id: addButton
                objectName: "addButton"
                anchors.right: parent.right
                horizonTextPadding: 0
                borderWidth: 0
                textStr: qsTr("+添加")
                textColorNormal: "#FF16AEF0"
                textColorHover: "#3316AEF0"
                // Whom the hall is booked for is the room logic's to ask.
                onClicked: TakenListModel.onAddClicked()
            }
        }

        Rectangle {
            width: 464
            height: 292
            radius: 2
            color: "#FF333439"

            CommonRadioButton {
                id: selectAll
                objectName: "selectAll"
                x: 16
                y: 12
                qstrText: qsTr("全选")
            }

            Rectangle {
                id: divider
                anchors.top: selectAll.bottom
                anchors.topMargin: 12
                width: parent.width
                height: 1
                color: "#0DFFFFFF"
            }

            ListView {
                objectName: "users"
                // Ends with the box, clear of the divider above.
                anchors.bottom: parent.bottom
                width: parent.width
                height: 243
                clip: true
                model: TakenListModel
                delegate: BaoHallUser {}
                ScrollBar.vertical: CommonScrollBar {}
            }
        }
    }
}
