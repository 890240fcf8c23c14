import QtQuick 2.12
import QtQuick.Controls 2.12

// Friends with an invite button each. Rows carry `avartar`, `name`, `showNo` and `uid`.
ListView {
    id: root

    signal btnClicked(var uid, var name)

    clip: true
    ScrollBar.vertical: CommonScrollBar {}

    delegate: Item {
        id: row

        width: 352
        height: 60

        Row {
            spacing: 12

            AvaItem {
                y: 12
                width: 36
                height: 36
                avaImageSource: model.avartar
            }

            Column {
                topPadding: 10
                bottomPadding: 11
                spacing: 2

                PlainText {
                    height: 20
                    text: model.name
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }

                PlainText {
                    width: 100
                    height: 17
                    text: model.showNo
                    color: "#747578"
                    font.pixelSize: 12
                }
            }
        }

        Rectangle {
            objectName: "inviteButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 28
            radius: 14
            color: "#FF16AEF0"

            CommonText {
                x: 16
                y: 4
                text: qsTr("邀请")
                color: "white"
                font.weight: Font.Medium
                font.pixelSize: 14
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.btnClicked(model.uid, model.name)
            }
        }
    }
}
