import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import "../Common"

// The navigation bar: the user (avatar, own-room button, name, badges), the
// five navigation entries and, while the user is in a room, the in-room card.
Rectangle {
    id: root

    width: 200
    color: "#18191F"

    ButtonGroup {
        id: navGroup
        objectName: "navGroup"
    }

    Connections {
        target: mainView
        function onUnselectedTab() {
            navGroup.checkState = Qt.Unchecked
        }
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2

            AnimationAvaItem {
                objectName: "avatar"
                width: 64
                height: 64
                anchors.horizontalCenter: parent.horizontalCenter
                avaImageSource: mainView.avatarUrl
                onAvaClicekd: mainView.avaClicked()

                Rectangle {
                    objectName: "avaRedPoint"
                    width: 8
                    height: 8
                    radius: 4
                    anchors.top: parent.top
                    anchors.right: parent.right
                    color: "#FFF35542"
                    visible: mainView.avaRedPointVisible
                }
            }

            Item {
                id: myHomeButton
                objectName: "myHomeButton"
                width: 104
                height: 32
                anchors.horizontalCenter: parent.horizontalCenter

                Rectangle {
                    id: myHomeShape
                    anchors.fill: parent
                    radius: 16
                    visible: false
                }

                LinearGradient {
                    objectName: "myHomeGradient"
                    anchors.fill: parent
                    source: myHomeShape
                    start: Qt.point(0, 0)
                    end: Qt.point(width, 20)
                    gradient: Gradient {
                        GradientStop { position: 0; color: myHomeArea.containsMouse ? "#28A0F9" : "#50B4FF" }
                        GradientStop { position: 0.4; color: myHomeArea.containsMouse ? "#744FE8" : "#9B7BFF" }
                        GradientStop { position: 0.6; color: myHomeArea.containsMouse ? "#F033CD" : "#FF4FDE" }
                        GradientStop { position: 1; color: myHomeArea.containsMouse ? "#F68631" : "#FF8922" }
                    }
                }

                Image {
                    x: 14
                    y: 6
                    source: "qrc:/resource/main/icon_btn_mychatroom.png"
                }

                CommonText {
                    x: 34
                    y: 6
                    text: qsTr("我的小窝")
                    color: "white"
                    font.family: "Alibaba PuHuiTi M"
                    font.pixelSize: 14
                }

                MouseArea {
                    id: myHomeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mainView.myhomeClicked()
                }
            }
        }

        PlainText {
            objectName: "userName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: mainView.userName
            color: "white"
            font.pixelSize: 14
        }

        PlainText {
            objectName: "userId"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ID:" + mainView.userId
            color: "#FF757582"
            font.pixelSize: 12
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            NobleTag {
                anchors.verticalCenter: parent.verticalCenter
                url: nobleLogicHandler.nobleIcon
                isSuper: nobleLogicHandler.superNoble
                rank: nobleLogicHandler.superNobleRank
            }

            DiamondLevelTag {
                anchors.verticalCenter: parent.verticalCenter
                url: mainView.diamondUrl
            }

            Image {
                objectName: "vipBadge"
                anchors.verticalCenter: parent.verticalCenter
                height: 18
                sourceSize.height: 18
                fillMode: Image.PreserveAspectFit
                source: mainView.isVip ? "qrc:/resource/main/icon_pcvips_nor.png"
                                       : "qrc:/resource/main/icon_pcvips_dis.png"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mainView.vipClicked()
                }
            }
        }

        Column {
            // 28 below the badges, the outer column's spacing included.
            topPadding: 23
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            NavigateButton {
                objectName: "navChatRoom"
                ButtonGroup.group: navGroup
                checked: true
                btnText: qsTr("聊天室")
                btnIconNormal: "qrc:/resource/main/icon_sidebar_chatroom_normal.png"
                btnIconCheked: "qrc:/resource/main/icon_sidebar_chatroom_check.png"
                onClicked: mainView.chatRoomClicked()
            }

            NavigateButton {
                objectName: "navParty"
                ButtonGroup.group: navGroup
                btnText: qsTr("声音派对")
                btnIconNormal: "qrc:/resource/main/party_icon.png"
                btnIconCheked: "qrc:/resource/main/party_hot.png"
                onClicked: mainView.partyClicked()
            }

            NavigateButton {
                objectName: "navLive"
                ButtonGroup.group: navGroup
                btnText: qsTr("直播")
                btnIconNormal: "qrc:/resource/main/icon_sidebar_live_normal.png"
                btnIconCheked: "qrc:/resource/main/icon_sidebar_live_check.png"
                onClicked: mainView.liveClicked()
            }

            NavigateButton {
                objectName: "navOrderRoom"
                ButtonGroup.group: navGroup
                btnText: qsTr("派单大厅")
                btnIconNormal: "qrc:/resource/main/icon_sidebar_orderRoom_normal.png"
                btnIconCheked: "qrc:/resource/main/icon_sidebar_orderRoom_checked.png"
                onClicked: mainView.orderRoomClicked()
            }

            NavigateButton {
                objectName: "navMsgCenter"
                ButtonGroup.group: navGroup
                btnText: qsTr("消息中心")
                btnIconNormal: "qrc:/resource/main/icon_sidebar_im.png"
                btnIconCheked: "qrc:/resource/main/icon_sidebar_im_check.png"
                onClicked: mainView.msgCenterClicked()

                Rectangle {
                    objectName: "msgRedPoint"
                    width: 8
                    height: 8
                    radius: 4
                    anchors.top: parent.top
                    anchors.topMargin: 21
                    anchors.right: parent.right
                    anchors.rightMargin: 51
                    color: "#FFF35542"
                    visible: mainView.msgRedPointVisible
                }
            }
        }
    }

    Rectangle {
        id: inRoomCard
        objectName: "inRoomCard"
        width: 176
        height: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 4
        color: "#2D2E33"
        visible: mainView.inRoomVisible

        MouseArea {
            objectName: "inRoomArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: mainView.roomInClicked()
        }

        RadiusImage {
            id: roomPicture
            x: 12
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            radius: 4
            url: mainView.roomIcon

            Image {
                objectName: "reopenPicture"
                anchors.fill: parent
                source: "qrc:/resource/main/icon_inroom_reopen.png"
                visible: pictureHover.containsMouse
            }

            MouseArea {
                id: pictureHover
                objectName: "pictureHover"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
            }
        }

        PlainText {
            objectName: "roomName"
            anchors.left: roomPicture.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            text: mainView.roomName
            color: "white"
            font.pixelSize: 16
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        CommonButton {
            objectName: "closeRoomButton"
            width: 20
            height: 20
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.right: parent.right
            anchors.rightMargin: 4
            backImageNormal: "qrc:/resource/main/icon_inroom_close.png"
            backImageHover: "qrc:/resource/main/icon_inroom_close_hover.png"
            onClicked: mainView.closeRoomClicked()
        }
    }
}
