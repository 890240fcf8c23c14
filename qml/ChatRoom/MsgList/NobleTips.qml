import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// A noble notice: the model's text pieces in their colours, the noble badge
// and a link to the event. The model lays the text out for the width the row
// may take, so every change of that width is handed to it at once.
Control {
    id: root

    property var nobleModel: itemData.nobleModel
    property var contentModel: nobleModel.contentModel
    property real maxWidth: proMaxWidth

    function writeMaxWidth() {
        root.nobleModel.maxWidth = root.maxWidth
    }

    width: (contentModel.itemWidth || 0) + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true

    onMaxWidthChanged: writeMaxWidth()
    // The model needs the width before it lays out the first time.
    Component.onCompleted: writeMaxWidth()

    background: Rectangle {
        objectName: "background"
        color: root.nobleModel.backgroundColor || "transparent"
        opacity: 0.1
        radius: 8
    }

    contentItem: Flow {
        id: flow
        objectName: "content"
        spacing: 0

        Repeater {
            model: root.contentModel

            PlainText {
                // Rows of a list model, or objects of a plain array.
                property var piece: model.modelData !== undefined ? model.modelData : model

                objectName: "piece"
                // A piece longer than the line still stays inside the row.
                width: Math.min(implicitWidth, flow.width)
                wrapMode: Text.WrapAnywhere
                text: piece.textContent || ""
                color: piece.textColor || "#FFE8E8E9"
                font.pixelSize: 16
            }
        }

        Item {
            width: 4
            height: 1
        }

        NobleTag {
            objectName: "nobleTag"
            rank: itemData.superNobleRank || 0
            isSuper: !!itemData.superNoble
            url: itemData.nobleIcon || ""
        }

        Item {
            width: 8
            height: 1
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
                    text: root.nobleModel.canJump ? qsTr("前去围观") : qsTr("查看详情")
                    color: "#FFFFF385"
                    font.pixelSize: 16
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "qrc:/resource/chatroom/message/icon_next_16.png"
                }
            }

            MouseArea {
                objectName: "linkMouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.nobleModel.onItemClicked()
            }
        }
    }
}
