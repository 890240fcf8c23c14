import QtQuick 2.12
import "../../Common"

// The sing order's entry in the right column: the new-order bubble and the
// button that opens the queue window. The window lives as long as the entry.
Item {
    id: root

    width: 180
    height: 70

    Connections {
        target: singOrderModel
        // The bubble's own close button hides it without telling the model;
        // a later order shows it again.
        function onNewOrderChanged() {
            if (singOrderModel.newOrder)
                bubble.visible = Qt.binding(function() { return singOrderModel.newOrder })
        }
        function onSignalViewShow(show) {
            if (show)
                singList.showAndActive()
            else
                singList.close()
        }
    }

    SingOrderList {
        id: singList
        objectName: "singOrderList"
    }

    Column {
        spacing: 8

        Item {
            width: bubble.width
            height: bubble.height

            BubbleTip {
                id: bubble
                objectName: "orderBubble"

                proText: qsTr("有老板点歌了，请关注")
                bClose: true
                arrowrightTargin: 44
                proHorizontalPadding: 12
                visible: singOrderModel.newOrder

                // Under the close button, which stays above it.
                MouseArea {
                    objectName: "bubbleArea"
                    anchors.fill: parent
                    z: -1
                    acceptedButtons: Qt.LeftButton
                    cursorShape: Qt.PointingHandCursor
                    onClicked: singOrderModel.onOrderBubbleClick()
                }
            }
        }

        CommonButton {
            objectName: "entryButton"
            x: 90
            width: 90
            height: 28
            backImageNormal: "qrc:/resource/chatroom/micOrder/icon_micorder-entry.png"
            onClicked: {
                singOrderModel.newOrder = false
                singOrderModel.onOpenSingEntry()
                singList.showAndActive()
            }
        }
    }
}
