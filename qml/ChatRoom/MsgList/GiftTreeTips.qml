import QtQuick 2.12
import "../../Common"

// A gift-tree notice: the service's text (rich text) and its link to the
// gift tree's page.
Flow {
    id: root

    property var tips: itemData.giftTreeTips || ({})

    width: proMaxWidth

    CommonText {
        objectName: "desc"
        width: Math.min(implicitWidth, root.width)
        textFormat: Text.RichText
        wrapMode: Text.WrapAnywhere
        text: root.tips.desc || ""
        color: "white"
        font.pixelSize: 16
    }

    Item {
        objectName: "link"
        width: linkRow.width
        height: linkRow.height

        Row {
            id: linkRow

            PlainText {
                objectName: "linkText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.tips.jumpMsg || ""
                color: "#FFFFF385"
                font.pixelSize: 16
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: "qrc:/resource/common/icon_yellow_next_16.png"
            }
        }

        MouseArea {
            objectName: "linkMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.tips.jumpH5()
        }
    }
}
