import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import QtTorvel.Window 1.0
import "../../Common"

// Picks the friends who see a personal room: the friend list, or the results
// of a search. Ticks are told to the model as they happen; the model keeps
// the choice until it is confirmed or abandoned.
BaseWindow {
    id: root

    // The search results are on screen instead of the friends.
    property bool searching: false
    // Rows of the list on screen.
    readonly property int shownCount: searching ? roomPrivacyModel.searchList.count : roomPrivacyModel.friendList.count

    function showAndActive() {
        searching = false
        searchBar.clearInput()
        root.show()
        root.requestActivate()
    }

    width: 300
    height: 476
    color: "#2F3035"
    modality: Qt.ApplicationModal
    flags: Qt.FramelessWindowHint | Qt.Tool

    FramelessHelper {
    }

    // Sized by the window itself: the content item only follows once shown.
    Column {
        width: root.width

        TitleBar {
            height: 44
            title: qsTr("选择好友")
            titleTextColor: "#FFA2A3A5"
            titleFont: 14
            fontWeight: Font.Normal
            bkColor: "transparent"
            targetWindow: root

            CommonButton {
                objectName: "closeButton"
                x: 264
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
                backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
                onClicked: {
                    root.close()
                    roomPrivacyModel.onChooseFriendAbort()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        Item {
            width: 1
            height: 16
        }

        SearchBar {
            id: searchBar
            objectName: "searchBar"
            anchors.horizontalCenter: parent.horizontalCenter
            proWidth: 268
            proHeight: 36
            emptyDesc: qsTr("输入好友昵称")
            visible: roomPrivacyModel.friendList.count > 0
            onSearch: {
                root.searching = true
                roomPrivacyModel.onRequestSearchList(text, true)
            }
            onClearSearch: root.searching = false
        }

        Item {
            width: 1
            height: 16
        }

        Item {
            width: parent.width
            height: 291

            ListView {
                id: friendView
                objectName: "friendList"
                anchors.fill: parent
                visible: !root.searching
                spacing: 4
                clip: true
                model: roomPrivacyModel.friendList
                delegate: friendRow
                ScrollBar.vertical: CommonScrollBar {}
            }

            ListView {
                id: searchView
                objectName: "searchList"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 268
                height: parent.height
                visible: root.searching
                spacing: 4
                clip: true
                model: roomPrivacyModel.searchList
                delegate: friendRow
                ScrollBar.vertical: CommonScrollBar {}
            }

            Column {
                objectName: "empty"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 55
                spacing: 8
                visible: root.shownCount === 0

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/resource/chatroom/roomSetting/empty.png"
                }

                CommonText {
                    objectName: "emptyText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.searching ? qsTr("没有找到匹配的好友") : qsTr("暂无好友，先去认识点朋友吧~")
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }
            }
        }
    }

    TextButton {
        objectName: "confirmButton"
        x: (root.width - width) / 2
        y: root.height - 24 - height
        visible: root.shownCount > 0
        horizonTextPadding: 42
        verticalTextPadding: 10
        recRadius: 18
        borderWidth: 0
        textColorNormal: "white"
        backColorNormal: "#16AEF0"
        backColorHover: "#3EC4FF"
        textStr: qsTr("确认(") + roomPrivacyModel.currentSelectedFriendCount + qsTr(")")
        onClicked: {
            roomPrivacyModel.onChooseFriendConfirm()
            root.close()
        }
    }

    Component {
        id: friendRow

        Rectangle {
            x: ListView.view ? (ListView.view.width - width) / 2 : 0
            width: 268
            height: 52
            color: rowArea.containsMouse ? "#0DFFFFFF" : "transparent"

            Row {
                x: 12
                height: parent.height
                spacing: 12

                TickCheckBox {
                    id: tick
                    objectName: "tick"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: visibleCheckd
                }

                AvaItem {
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    avaImageSource: avartar
                }

                Column {
                    y: 10
                    spacing: 2

                    Row {
                        spacing: 4

                        Text {
                            objectName: "name"
                            width: Math.min(implicitWidth, 100)
                            height: 20
                            clip: true
                            textFormat: Text.RichText
                            text: name
                            color: "#FFE8E8E9"
                            font.pixelSize: 14
                            verticalAlignment: Text.AlignVCenter
                        }

                        GenderTag {
                            anchors.verticalCenter: parent.verticalCenter
                            sex: gender
                        }

                        CommonImage {
                            height: 16
                            width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                            anchors.verticalCenter: parent.verticalCenter
                            visible: diamondVipIcon !== ""
                            imageCrop: false
                            cacheSource: diamondVipIcon
                        }
                    }

                    CommonText {
                        width: 100
                        height: 17
                        text: showNo
                        color: "#747578"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                }
            }

            MouseArea {
                id: rowArea
                objectName: "friendRow"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    // Turned over by the call, not an assignment: the box keeps
                    // following `visibleCheckd` as the model answers.
                    tick.toggle()
                    roomPrivacyModel.onItemChecked(tick.checked, uid)
                }
            }
        }
    }
}
