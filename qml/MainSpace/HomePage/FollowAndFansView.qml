import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The users one follows, or one's fans (`followfansViewModel.isFansPage`),
// with a search and a follow button per user. Pushed over the profile by the
// home page; it loads the list when created and empties it when destroyed.
Rectangle {
    id: root

    readonly property bool fansPage: followfansViewModel.isFansPage

    color: "#FF111113"

    Component.onCompleted: followfansViewModel.getUsers()
    Component.onDestruction: followfansViewModel.clear()

    Item {
        id: header

        x: 32
        width: root.width - 64
        height: 76

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            CommonButton {
                objectName: "backButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                backImageNormal: "qrc:/resource/title/icon_topbar_back_normal.png"
                onClicked: mainTitleBar.goBack()
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                CommonText {
                    objectName: "title"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.fansPage ? qsTr("我的粉丝") : qsTr("我的关注")
                    color: "#FFE8E8E9"
                    font.pixelSize: 22
                    font.weight: Font.Medium
                }

                Rectangle {
                    objectName: "newFansBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 18
                    radius: 9
                    color: "#F35542"
                    visible: root.fansPage && followfansViewModel.newFansCount > 0

                    CommonText {
                        objectName: "newFansCount"
                        anchors.centerIn: parent
                        text: followfansViewModel.newFansCount
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }
        }

        Rectangle {
            objectName: "searchBox"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 28
            radius: 15
            color: "#333439"

            Image {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: "qrc:/resource/main/icon_search.png"
            }

            TextField {
                id: searchField

                // The native window handed keyboard focus to the scene for
                // this field; it must again once the scene lost activation.
                property bool switched: false

                objectName: "searchField"
                x: 12 + 14 + 6
                width: parent.width - x - 12
                height: parent.height
                padding: 0
                verticalAlignment: TextInput.AlignVCenter
                background: null
                color: "#E8E8E9"
                font.pixelSize: 12
                font.weight: Font.Medium
                selectByMouse: true
                placeholderText: root.fansPage ? qsTr("搜索粉丝") : qsTr("搜索关注")
                placeholderTextColor: "#747578"

                onActiveFocusChanged: {
                    if (activeFocus && !switched) {
                        switched = true
                        QmlInputFocusHelper.switchWindow()
                    }
                }
                onAccepted: {
                    followfansViewModel.clear()
                    followfansViewModel.searchUser(text)
                }

                Connections {
                    target: QmlInputFocusHelper
                    function onSigUnActive() {
                        searchField.switched = false
                    }
                }
            }
        }
    }

    Rectangle {
        x: 32
        y: header.height
        width: root.width - 64
        height: 1
        color: "#0DFFFFFF"
    }

    GridView {
        id: grid

        objectName: "userGrid"
        x: 20
        y: header.height + 1
        width: root.width - 40
        height: root.height - y
        clip: true
        cellWidth: 520
        cellHeight: 112
        model: followFansListModel
        ScrollBar.vertical: CommonScrollBar {}

        // A delegate may outlive its row for a moment while the list is
        // refilled; its roles then read undefined, so each has a fallback.
        delegate: Item {
            id: cell

            objectName: "userCell" + index
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 496
                height: 88
                radius: 12
                color: "#202129"

                Row {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    AvaItem {
                        objectName: "avatar"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48
                        height: 48
                        avaImageSource: model.avartar

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onDoubleClicked: followfansViewModel.openHomePage(model.uid)
                        }
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Row {
                            spacing: 4

                            CommonText {
                                objectName: "name"
                                anchors.verticalCenter: parent.verticalCenter
                                text: model.name || ""
                                color: "#E8E8E9"
                                font.pixelSize: 16
                            }

                            NobleTag {
                                anchors.verticalCenter: parent.verticalCenter
                                url: model.nobleIcon || ""
                                rank: model.superNobleRank || 0
                                isSuper: !!model.superNoble
                            }

                            GenderTag {
                                anchors.verticalCenter: parent.verticalCenter
                                sex: model.gender || 0
                            }

                            DiamondLevelTag {
                                anchors.verticalCenter: parent.verticalCenter
                                height: 16
                                url: model.diamondLevel || ""
                            }
                        }

                        CommonText {
                            objectName: "desc"
                            width: 262
                            text: model.desc || ""
                            color: "#A2A3A5"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }
                }

                Button {
                    id: followButton

                    objectName: "followButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 32
                    padding: 0
                    hoverEnabled: true
                    onClicked: followfansViewModel.setFollowStatus(index, model.uid, !model.followed)

                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent

                            Image {
                                objectName: "followPicture"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                visible: !model.followed
                                source: visible ? "qrc:/resource/main/icon_btn_follow.png" : ""
                            }

                            CommonText {
                                objectName: "followLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                text: model.followed ? qsTr("已关注") : qsTr("关注")
                                color: !model.followed ? "white"
                                                       : followButton.hovered ? "#16AEF0" : "#A2A3A5"
                                font.pixelSize: 14
                                font.weight: Font.Medium
                            }
                        }
                    }

                    background: Rectangle {
                        radius: 16
                        color: model.followed ? "transparent"
                                              : followButton.hovered ? "#3EC4FF" : "#16AEF0"
                        border.width: model.followed ? 1 : 0
                        border.color: followButton.hovered ? "#16AEF0" : "#46474B"
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
