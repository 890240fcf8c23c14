import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The vow CP: what a vow gift box brings, and the purchase that leads to the
// choice of the friend to invite.
RelationWindow {
    id: root

    width: 400
    height: 600
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.FramelessWindowHint | Qt.Tool
    backColor: "#FF292A2F"
    windowTitle: qsTr("誓言CP")
    titleBarHeight: 44

    ChooseCPFriend {
        id: chooser
        objectName: "cpFriendChooser"
        chooseFriendModel: chooseCpModel
    }

    Connections {
        target: chooseCpModel
        function onSigCloseView() {
            chooser.hide()
            root.hide()
        }
        function onClosing() {
            root.close()
        }
    }

    client: Rectangle {
        id: area
        objectName: "whiteArea"

        // Starts under the title row's line, 45 px from the top.
        anchors.topMargin: 1
        color: "white"

        Flickable {
            objectName: "introduction"
            width: parent.width
            height: parent.height - purchase.height - 24
            clip: true
            contentWidth: width
            contentHeight: content.height
            ScrollBar.vertical: CommonScrollBar {}

            Column {
                id: content
                width: parent.width

                Item {
                    width: parent.width
                    height: giftBox.height

                    Image {
                        id: giftBox
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: "qrc:/resource/main/pic_cp_gift_box.png"

                        Image {
                            objectName: "ruleTips"
                            anchors.right: parent.right
                            anchors.rightMargin: 43
                            y: 23
                            source: "qrc:/resource/main/icon_cp_gift_box_tips.png"

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: cpIntroduceView.showRule(1)
                            }
                        }

                        CommonText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 110
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("    购买并开启1个誓言礼盒") + "\r\n" + qsTr("即可获得1个邀请组CP的道具")
                            color: "#66588D"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }

                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 166
                            source: "qrc:/resource/main/pic_cp_invitation_2.png"
                        }

                        CommonText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 300
                            text: qsTr("誓言邀请函")
                            color: "#FF5C6F"
                            font.pixelSize: 16
                            font.weight: Font.Medium
                        }
                    }
                }

                // Two tabs drawn as one picture: the upper 60 px switch them.
                Image {
                    id: tabs
                    objectName: "tabs"
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/resource/main/pic_tab_welfare.png"

                    MouseArea {
                        objectName: "tabSwitch"
                        width: parent.width
                        height: 60
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            var inWindow = mapToItem(area, mouse.x, mouse.y)
                            tabs.source = inWindow.x < root.width / 2 ? "qrc:/resource/main/pic_tab_welfare.png"
                                                                      : "qrc:/resource/main/pic_tab_condition.png"
                        }
                    }
                }
            }
        }

        ImageButton {
            id: purchase
            objectName: "purchaseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: 295
            height: 50
            normalImage: "qrc:/resource/main/btn_purchase_1.png"
            onClicked: {
                cpListModel.getBkPostion()
                chooseCpModel.clear()
                chooseCpModel.isChooseCp = true
                chooseCpModel.getUsers()
                chooser.showCentred()
                root.close()
            }
        }
    }
}
