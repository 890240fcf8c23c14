import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The user's order records: the orders he bought ("我的点单") and, for a
// talent, the orders he received ("我的接单"). A bought order's details open
// in the window's one complaint detail.
Window {
    id: root

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 445
    flags: Qt.FramelessWindowHint | Qt.Window
    modality: Qt.WindowModal
    color: "#FF292A2F"

    TitleBar {
        id: titleBar
        width: parent.width
        height: 44
        title: qsTr("点单记录")
        targetWindow: root

        CommonButton {
            objectName: "helpButton"
            x: 80
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/main/questionNormal28.png"
            backImageHover: "qrc:/resource/main/questionHover28.png"
            backImagePressed: "qrc:/resource/main/questionHover28.png"
            onClicked: orderRecordModel.onOpenVelthraManual(true)
        }

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: root.close()
        }
    }

    Rectangle {
        id: line
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    TabBar {
        id: tabBar
        objectName: "tabBar"
        x: 104
        y: line.y + line.height
        height: 64
        topPadding: (height - 32) / 2
        bottomPadding: topPadding
        visible: orderRecordModel.isTalenter
        currentIndex: 0
        background: Item {}

        onCurrentIndexChanged: orderRecordModel.onQueryOrderRecordList(currentIndex === 0 ? 1 : 2)

        TabBarButton {
            objectName: "boughtTab"
            width: 96
            height: 32
            buttonText: qsTr("我的点单")
            textNormalColor: "#FFA2A3A5"
            textCheckColor: "#FFE8E8E9"
            lineColor: "#FF16AEF0"
        }

        TabBarButton {
            objectName: "receivedTab"
            width: 96
            height: 32
            buttonText: qsTr("我的接单")
            textNormalColor: "#FFA2A3A5"
            textCheckColor: "#FFE8E8E9"
            lineColor: "#FF16AEF0"
        }
    }

    CommonButton {
        objectName: "receivedHelpButton"
        x: 280
        y: 60
        width: 28
        height: 28
        visible: orderRecordModel.isTalenter
        backImageNormal: "qrc:/resource/main/questionNormal28.png"
        backImageHover: "qrc:/resource/main/questionHover28.png"
        backImagePressed: "qrc:/resource/main/questionHover28.png"
        onClicked: orderRecordModel.onOpenVelthraManual(false)
    }

    Item {
        id: boughtView
        objectName: "boughtView"
        y: titleBar.height + (orderRecordModel.isTalenter ? 67 : 0)
        width: parent.width
        height: root.height - y
        clip: true
        visible: !orderRecordModel.isTalenter || tabBar.currentIndex === 0

        Column {
            objectName: "boughtEmpty"
            y: 66
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            visible: orderRecordModel.buyrecordEmpty

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 140
                source: "qrc:/resource/common/default_placeholder.png"
            }

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("暂无点单记录")
                color: "#FFA2A3A5"
                font.pixelSize: 14
            }
        }

        ListView {
            id: boughtList
            objectName: "boughtList"
            width: parent.width
            height: orderRecordModel.isTalenter ? 334 : 400
            spacing: 4
            clip: true
            visible: !orderRecordModel.buyrecordEmpty
            boundsBehavior: Flickable.StopAtBounds
            model: buyOrderRecordModel

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                width: 6
                policy: boughtList.contentHeight > boughtList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: "#1AFFFFFF"
                }
            }

            delegate: BuyRecordItem {
                objectName: "buyRow" + index
                onOpenComplant: function(rowOrderId, rowUnionId, stateText, stateColor) {
                    complaintView.showorderId = rowOrderId
                    complaintView.showunionId = rowUnionId
                    complaintView.complainttext = stateText
                    complaintView.complaintcolor = stateColor
                    complaintView.showAndActive()
                }
            }
        }
    }

    Item {
        id: receivedView
        objectName: "receivedView"
        y: tabBar.y + tabBar.height
        width: parent.width
        height: root.height - y
        clip: true
        visible: orderRecordModel.isTalenter && tabBar.currentIndex === 1

        Column {
            objectName: "receivedEmpty"
            y: 66
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            visible: orderRecordModel.receiveEmpty

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 140
                source: "qrc:/resource/common/default_placeholder.png"
            }

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("暂无接单记录")
                color: "#FFA2A3A5"
                font.pixelSize: 14
            }
        }

        ListView {
            id: receivedList
            objectName: "receivedList"
            width: parent.width
            height: orderRecordModel.isTalenter ? 334 : 400
            spacing: 8
            clip: true
            visible: !orderRecordModel.receiveEmpty
            boundsBehavior: Flickable.StopAtBounds
            model: receiveOrderRecordModel

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                width: 6
                policy: receivedList.contentHeight > receivedList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: "#1AFFFFFF"
                }
            }

            delegate: ReceiveRecordItem {
                objectName: "receiveRow" + index
            }
        }
    }

    ComplaintView {
        id: complaintView
        objectName: "complaintView"
    }
}
