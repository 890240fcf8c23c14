import QtQuick 2.12
import QtQuick.Window 2.12
import "../../../Common"

// The member grid of the inviter's and the joined-team windows: seat users
// with their select boxes (step 0) or their states (step 1), and free places
// that open the add-users window in place of the holding window.
Item {
    id: root

    property int step: 0
    property var inviteUserModel

    width: 456
    height: grid.height

    Grid {
        id: grid
        objectName: "memberGrid"
        columns: 5
        columnSpacing: 24
        rowSpacing: root.step === 1 ? 10 : 16

        Repeater {
            model: root.inviteUserModel

            Item {
                id: cell
                objectName: "memberCell"
                width: 72
                height: root.step === 1 ? 78 : 72

                Image {
                    objectName: "statusIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 16
                    fillMode: Image.PreserveAspectFit
                    visible: model.seatStatus && root.step === 1 && model.statusIcon !== ""
                    source: visible ? model.statusIcon : ""
                }

                Item {
                    width: parent.width
                    height: 72
                    y: root.step === 1 ? 6 : 0

                    Item {
                        objectName: "userPlace"
                        anchors.fill: parent
                        visible: model.seatStatus

                        AvaItem {
                            id: avatar
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 48
                            height: 48
                            avaImageSource: model.avatar
                        }

                        Image {
                            anchors.horizontalCenter: avatar.horizontalCenter
                            y: avatar.y + 39
                            height: 14
                            fillMode: Image.PreserveAspectFit
                            visible: model.seatIcon !== ""
                            source: model.seatIcon
                        }

                        Image {
                            objectName: "selectBox"
                            x: 48
                            y: 0
                            width: 16
                            height: 16
                            visible: root.step === 0
                            source: model.checkStatus ? "qrc:/resource/chatroom/game/guess/icon_choose_user.png"
                                                      : "qrc:/resource/chatroom/game/guess/icon_unchoose.png"

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onPressed: root.inviteUserModel.setcheck(index, model.uid, model.checkStatus)
                            }
                        }

                        CommonText {
                            objectName: "memberName"
                            anchors.bottom: parent.bottom
                            width: 72
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: model.name
                            color: "white"
                            font.pixelSize: 12
                        }
                    }

                    Item {
                        objectName: "freePlace"
                        anchors.fill: parent
                        visible: !model.seatStatus

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 48
                            height: 48
                            radius: 24
                            color: "transparent"
                            border.width: 1
                            border.color: "#80FFFFFF"

                            CommonButton {
                                objectName: "addButton"
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                backImageNormal: "qrc:/resource/chatroom/game/guess/icon_add@2x.png"
                                onClicked: root.openAddUsers()
                            }
                        }

                        CommonText {
                            anchors.bottom: parent.bottom
                            width: 72
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("继续邀请")
                            color: "white"
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }

    GameInvitedAddUser {
        id: addUsers
        objectName: "addUsers"
    }

    function openAddUsers() {
        root.inviteUserModel.addInviteUser()
        if (root.Window.window)
            root.Window.window.close()
        addUsers.showAndActive()
    }
}
