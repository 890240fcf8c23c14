import QtQuick 2.12
import "../../Common"

// The intimate-friend invitation: an invitation costs 999 diamonds, then the
// friend to invite is chosen.
RelationWindow {
    id: root

    width: 400
    height: 246
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    backColor: "#FF292A2F"
    windowTitle: qsTr("绑定挚友")
    titleBarHeight: 44

    ChooseCPFriend {
        id: chooser
        objectName: "intimateFriendChooser"
        chooseFriendModel: chooseIntimateModel
    }

    client: Item {
        Item {
            y: -root.titleBarHeight
            width: root.width
            height: root.height

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 82
                text: qsTr("支付999钻石购买一个邀请函")
                color: "#E8E8E9"
                font.pixelSize: 14
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 107
                text: qsTr("邀请好友绑定挚友")
                color: "#E8E8E9"
                font.pixelSize: 14
            }

            CommonText {
                objectName: "ruleLink"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 137
                text: qsTr("挚友玩法介绍")
                color: "#16AEF0"
                font.pixelSize: 12

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: inviteIntimate.showRule(0)
                }
            }

            Button2 {
                objectName: "purchaseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 184
                width: 200
                height: 34
                radius: 16
                borderWidth: 0
                text: qsTr("购买并邀请好友")
                font.pixelSize: 14
                normalTextColor: "white"
                normalBackgroundColor: "#16AEF0"
                onClicked: {
                    cpListModel.getBkPostion()
                    chooseIntimateModel.clear()
                    chooseIntimateModel.isChooseCp = false
                    chooseIntimateModel.getUsers()
                    chooser.showCentred()
                    root.close()
                }
            }
        }
    }
}
