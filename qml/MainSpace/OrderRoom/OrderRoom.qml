import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../ChatRoomPage"

// The dispatch centre (page 6): the dispatch rooms of the chosen category as
// cards, and the premium buttons. It holds the premium dispatch hall and the
// four windows of host matching, which follow `matchHostToOrder`.
Item {
    id: root

    property int leftMargin: 32
    property int righMargin: 32

    RoomListTabBar {
        id: tabBar
        objectName: "tabBar"
        x: root.leftMargin
        y: 4
        width: root.width - root.leftMargin - root.righMargin
        model: orderTab
    }

    // The row follows the model's current tab, also after the user chose one.
    Binding {
        target: tabBar
        property: "currentIndex"
        value: orderTab.currentIndex
    }

    Flickable {
        id: flick
        objectName: "roomFlickable"
        y: tabBar.y + tabBar.height
        width: root.width
        height: root.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: grid.height

        ScrollBar.vertical: CommonScrollBar {}

        ScalableGrid {
            id: grid
            objectName: "roomGrid"
            width: flick.width
            leftPadding: 32
            rightPadding: 32
            topPadding: 16
            bottomPadding: 28
            itemCount: orderRoom.model.count

            Repeater {
                model: orderRoom.model

                ChatRoomItem {
                    objectName: "room_" + model.roomId
                    width: grid.curItemWidth
                    isOrderDispatch: true
                    onlineInfoVisible: false
                    host: model.hostInfo
                    title: model.roomTitle
                    cover: model.roomCover
                    playMode: model.roomTag
                    tagImage: model.coverMask
                    icon: model.lockBaoHallIcon
                    online: model.onlineCount
                    waitCount: model.waitingCount
                    cateName: model.programName
                    enterAnim: orderRoom.model.enterRoomId === model.roomId
                               ? "qrc:/resource/common/loading.apng" : ""
                    onDoubleClicked: orderRoom.model.enterRoom(model.roomId)
                }
            }
        }
    }

    Item {
        id: buttonArea
        x: root.leftMargin
        y: 28
        width: root.width - root.leftMargin - root.righMargin
        height: buttonRow.height

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 7

            RadiusImageButton {
                id: receiveButton
                objectName: "receiveButton"
                height: 32
                visible: orderRoom.showHost
                checkable: false
                recRadius: 16
                borderWidth: 1
                textStr: qsTr("尊享接单")
                imageNormal: "qrc:/resource/main/icon_vuradir_dispatch.png"
                borderColorNormal: "#FFA2A3A5"
                borderColorHorver: "#FFA2A3A5"
                borderColorPressed: "#FFA2A3A5"
                textColorNormal: "#FFA2A3A5"
                backColorNormal: "transparent"
                backColorHover: "#1AFFFFFF"
                onClicked: {
                    orderRoom.onReceiveBtnClicked()
                    orderRoom.showHallRedPoint(false)
                }
            }

            RadiusImageButton {
                id: pushButton
                objectName: "pushButton"
                height: 32
                visible: orderRoom.showBoss
                checkable: false
                recRadius: 16
                textStr: qsTr("尊享派单")
                imageNormal: "qrc:/resource/main/icon_vuradir_receive.png"
                textColorNormal: "white"
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                onClicked: {
                    orderRoom.showGuideBubble(false)
                    orderRoom.onPushBtnClicked()
                }
            }

            RadiusImageButton {
                id: myRecordButton
                objectName: "myRecordButton"

                // The host's orders window, created on the first click.
                property var myRecord: null

                height: 32
                visible: orderRoom.showMyRecord && tabBar.currentIndex === 1
                checkable: false
                recRadius: 16
                textStr: qsTr("我的接单")
                imageNormal: "qrc:/resource/main/icon_vuradir_dispatch.png"
                textColorNormal: "white"
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                onClicked: {
                    if (!myRecord) {
                        var component = Qt.createComponent("qrc:/qml/MainSpace/OrderRecord/MyOrderRecord.qml")
                        myRecord = component.createObject(root)
                        myOrderRecord.init()
                    }
                    myRecord.show()
                }

                Rectangle {
                    objectName: "myRecordBadge"
                    anchors.right: parent.right
                    anchors.rightMargin: -4
                    anchors.top: parent.top
                    anchors.topMargin: -9
                    width: 10 + badgeText.implicitWidth
                    height: 18
                    radius: 9
                    color: "#F35542"
                    visible: orderRoom.myRecordNum !== "0"

                    PlainText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: orderRoom.myRecordNum
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "hallRedPoint"
        x: buttonArea.x + buttonRow.x + receiveButton.x + 104
        y: buttonArea.y + buttonRow.y + receiveButton.y + 2
        width: 8
        height: 8
        radius: 4
        color: "#FFF35542"
        visible: orderRoom.showHost && orderRoom.showRedPoint
    }

    Image {
        id: guideBubble
        objectName: "guideBubble"
        x: buttonArea.x + buttonRow.x + pushButton.x + pushButton.width - width
        y: buttonArea.y + buttonRow.y + pushButton.y + pushButton.height + 3
        source: "qrc:/resource/main/pic_divov_tips.png"
        visible: orderRoom.showBubble && orderRoom.showBoss

        // The bubble keeps its clicks from the cards under it.
        MouseArea {
            anchors.fill: parent
        }

        MouseArea {
            objectName: "bubbleClose"
            x: 178
            y: 35
            width: 20
            height: 20
            cursorShape: Qt.PointingHandCursor
            onClicked: orderRoom.showGuideBubble(false)
        }
    }

    VurAdirDispatchHall {
        id: hall
        objectName: "dispatchHall"
    }

    MatchHostView {
        id: matchHostView
        objectName: "matchHostView"
    }

    MatchRepeated {
        id: matchRepeated
        objectName: "matchRepeated"
        model: matchHostToOrder
    }

    MatchRepeatedContinue {
        id: matchRepeatedContinue
        objectName: "matchRepeatedContinue"
    }

    MatchSuccess {
        id: matchSuccess
        objectName: "matchSuccess"
    }

    Connections {
        target: orderRoom
        function onSigShowQmlDispatchHall() {
            hall.showAndActive()
        }
        function onSigShowQmlPushView() {
            matchHostView.showAndActive()
        }
    }

    // Host matching: each window follows the model's progress.
    Connections {
        target: matchHostToOrder
        function onSigQryMatchSuccess() {
            matchHostView.hide()
            matchRepeatedContinue.hide()
            matchRepeated.play()
        }
        function onSigQryMatchFailed() {
            matchRepeated.stop()
            matchRepeatedContinue.showAndActive()
        }
        function onSigSuccess(hostNick) {
            matchRepeated.stop()
            matchRepeatedContinue.hide()
            matchSuccess.proContent = hostNick
            matchSuccess.showAndActive()
        }
        function onSigCancelmatchSuccess() {
            matchRepeated.stop()
            matchRepeatedContinue.hide()
        }
    }
}
