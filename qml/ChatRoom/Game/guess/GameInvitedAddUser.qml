import QtQuick 2.12
import ".."
import "../.."
import "../../../Common"

// Adds seat users to the invitation; back returns to the page the model
// chooses.
AutoCloseAWindow {
    id: root

    property var inviteAddModel: GuessPreModel.inviteAddList

    width: 488
    height: 610
    minimumWidth: 488
    maximumWidth: 488
    minimumHeight: 610
    maximumHeight: 610
    windowTitle: qsTr("     邀请好友")
    titleBarHeight: 44

    client: Item {
        CommonButton {
            objectName: "backButton"
            x: 8
            y: 10 - root.titleBarHeight
            width: 24
            height: 24
            backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_back.png"
            onClicked: {
                root.close()
                root.inviteAddModel.backToInvitedPage()
            }
        }

        CommonText {
            id: hint
            x: 16
            y: 12
            text: qsTr("仅支持邀请麦上用户")
            color: "#FFA2A3A5"
            font.pixelSize: 12
        }

        ListView {
            objectName: "addList"
            x: 16
            anchors.top: hint.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: 456
            spacing: 4
            clip: true
            model: root.inviteAddModel

            delegate: Item {
                objectName: "addRow"
                width: 456
                height: 52

                AvaItem {
                    id: avatar
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    avaImageSource: model.avatar
                }

                Image {
                    anchors.horizontalCenter: avatar.horizontalCenter
                    y: avatar.y + 26
                    height: 14
                    fillMode: Image.PreserveAspectFit
                    visible: model.seatStatus
                    source: visible ? model.seatIcon : ""
                }

                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    CommonText {
                        text: model.name
                        color: "#FFE8E8E9"
                        font.pixelSize: 14
                    }

                    Row {
                        spacing: 4

                        Image {
                            objectName: "genderIcon"
                            height: 14
                            fillMode: Image.PreserveAspectFit
                            source: model.gender === 0 ? "qrc:/resource/common/female_bk.png"
                                                       : "qrc:/resource/common/male_bk.png"
                        }

                        Image {
                            height: 14
                            fillMode: Image.PreserveAspectFit
                            visible: model.diamondVipIcon !== ""
                            source: model.diamondVipIcon
                        }

                        Image {
                            height: 18
                            fillMode: Image.PreserveAspectFit
                            visible: model.nobleIcon !== ""
                            source: model.nobleIcon
                        }
                    }
                }

                TextButton {
                    objectName: "inviteButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 28
                    recRadius: 14
                    borderWidth: 0
                    enabled: !model.inviteStatus
                    textStr: model.inviteStatus ? qsTr("已邀请") : qsTr("邀请")
                    textFont: 12
                    textColorNormal: "#FFE8E8E9"
                    textColorDisable: "#FF747578"
                    backColorNormal: "#FF16AEF0"
                    backColorDisable: "#FF424449"
                    onClicked: root.inviteAddModel.inviteAddUserItem(index, model.uid)
                }
            }
        }
    }
}
