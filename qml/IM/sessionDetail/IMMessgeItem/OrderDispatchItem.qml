import QtQuick 2.12
import "../../../Common"

// A dispatched order across the list: game, room, price, date and memo, and
// a button to take the order while it can still be taken.
BorderImage {
    id: frame

    width: maxWidth - 32
    height: details.height + 2 * 12
    border { left: 15; top: 15; right: 15; bottom: 15 }
    cache: false
    source: "qrc:/resource/im/bubble/im_bubble_left.png"

    Column {
        id: details
        x: 12
        y: 12
        width: frame.width - 24
        spacing: 10

        Row {
            spacing: 6

            AvaItem {
                objectName: "catIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                avaImageSource: MsgModel.catIcon
            }

            PlainText {
                objectName: "catName"
                anchors.verticalCenter: parent.verticalCenter
                text: MsgModel.catName
                color: "#E8E8E9"
                font.pixelSize: 14
            }
        }

        Repeater {
            model: [
                {label: qsTr("房间："), value: MsgModel.roomTitle},
                {label: qsTr("价格："), value: MsgModel.priceRange},
                {label: qsTr("日期："), value: MsgModel.updateTime}
            ]

            Row {
                PlainText {
                    text: modelData.label
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }

                PlainText {
                    objectName: "orderValue" + index
                    text: modelData.value
                    color: "#E8E8E9"
                    font.pixelSize: 14
                }
            }
        }

        Row {
            PlainText {
                id: memoLabel
                text: qsTr("备注：")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            PlainText {
                objectName: "memo"
                width: Math.max(0, details.width - memoLabel.width - orderButton.width - 32)
                text: MsgModel.memo
                color: "#E8E8E9"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
        }
    }

    TextButton {
        id: orderButton
        objectName: "orderButton"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        enabled: MsgModel.isStart
        recRadius: 14
        borderWidth: 1
        borderColorNormal: "#FF4B4B5A"
        textStr: MsgModel.isStart ? qsTr("去接单") : qsTr("已取消")
        textColorNormal: MsgModel.isStart ? "white" : "#747578"
        backColorNormal: MsgModel.isStart ? "#16AEF0" : "#46474B"
        backColorHover: MsgModel.isStart ? "#3EC4FF" : "#46474B"
        onClicked: MsgModel.openLinkUrl()
    }
}
