import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../Emoji"

// The emoji panel over the input row: the liked and recent emojis, one page
// per emoji tab, and an edit mode for the liked ones. It never closes by
// itself; edit mode ends only by "退出编辑" or the model's confirmation.
Popup {
    id: main

    // Edit mode of the liked emojis.
    property bool manager_emoji: false
    // A confirmation of the model is pending (or the room is closing): a
    // click in the main window then neither closes the panel nor warns.
    property bool dialogShowing: false
    property int stackCurrentIndex: stack.currentIndex

    width: 384
    height: 334
    padding: 0
    closePolicy: Popup.NoAutoClose

    onStackCurrentIndexChanged: emojiTab.currentIndex = stackCurrentIndex
    onAboutToHide: emojiModel.getEmojiBox()

    background: Item {
    }

    Connections {
        target: emojiModel
        function onSigCancelLikeSuccess() {
            main.manager_emoji = false
            main.dialogShowing = false
        }
        function onSigCancelLikeFaild() {
            main.dialogShowing = false
        }
        function onSigEmojiClose() {
            main.close()
        }
    }

    Connections {
        target: mainWindow
        function onSigWindowClick() {
            // Only an open panel reacts: edit mode outlives the panel, and a
            // click while the panel is closed must not warn about closing it.
            if (!main.opened)
                return
            if (!main.manager_emoji) {
                main.manager_emoji = false
                emojiModel.clearLikeEdit()
                main.close()
            } else if (!main.dialogShowing) {
                emojiModel.showToast(qsTr("请先退出编辑状态后可关闭表情面板"))
            }
        }
    }

    Connections {
        target: emojiTabModel
        function onSigShowEmojiView(tabId, tabName) {
            main.open()
            emojiTab.selectTabIndex(tabId, tabName)
        }
    }

    Connections {
        target: mainView
        function onRoomUpdate() {
            main.close()
        }
    }

    contentItem: Item {
        Rectangle {
            id: panel
            width: parent.width
            height: 334 - 11
            color: "#FF292A2F"

            Column {
                anchors.fill: parent
                anchors.topMargin: 8

                Item {
                    id: header
                    width: parent.width
                    height: 25

                    CommonText {
                        objectName: "tabName"
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        visible: main.stackCurrentIndex !== 0
                        text: emojiTab.currentTabName
                        color: "#A2A3A5"
                        font.pixelSize: 14
                    }

                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 16

                        TextButton {
                            objectName: "addLikeButton"
                            visible: main.manager_emoji && main.stackCurrentIndex !== 0
                            horizonTextPadding: 0
                            verticalTextPadding: 0
                            borderWidth: 0
                            textFont: 14
                            fontWeight: Font.Normal
                            textStr: qsTr("添加至我喜欢的")
                            textColorNormal: emojiModel.insertEnabled ? "#FF16AEF0" : "#FF46474B"
                            textColorHover: emojiModel.insertEnabled ? "#FF3EC4FF" : "#FF46474B"
                            onClicked: {
                                if (emojiModel.insertEnabled) {
                                    emojiModel.addOrMoveLikes(1)
                                    main.dialogShowing = true
                                }
                            }
                        }

                        TextButton {
                            objectName: "removeLikeButton"
                            visible: main.manager_emoji && main.stackCurrentIndex === 0
                            horizonTextPadding: 0
                            verticalTextPadding: 0
                            borderWidth: 0
                            textFont: 14
                            fontWeight: Font.Normal
                            textStr: qsTr("取消喜欢")
                            textColorNormal: emojiModel.eraseEnabled ? "#FF16AEF0" : "#FF46474B"
                            textColorHover: emojiModel.eraseEnabled ? "#FF3EC4FF" : "#FF46474B"
                            onClicked: {
                                if (emojiModel.eraseEnabled) {
                                    emojiModel.addOrMoveLikes(0)
                                    main.dialogShowing = true
                                }
                            }
                        }

                        TextButton {
                            objectName: "quitEditButton"
                            width: 56
                            visible: main.manager_emoji
                            horizonTextPadding: 0
                            verticalTextPadding: 0
                            borderWidth: 0
                            textFont: 14
                            fontWeight: Font.Normal
                            textStr: qsTr("退出编辑")
                            textColorNormal: "#FFA2A3A5"
                            textColorHover: "#FF3EC4FF"
                            onClicked: {
                                main.manager_emoji = false
                                emojiModel.clearLikeEdit()
                            }
                        }

                        TextButton {
                            objectName: "manageButton"
                            width: 56
                            visible: !main.manager_emoji
                            horizonTextPadding: 0
                            verticalTextPadding: 0
                            borderWidth: 0
                            textFont: 14
                            fontWeight: Font.Normal
                            textStr: qsTr("管理表情")
                            textColorNormal: "#FF16AEF0"
                            textColorHover: "#FF3EC4FF"
                            onClicked: main.manager_emoji = true
                        }
                    }
                }

                SwipeView {
                    id: stack
                    objectName: "emojiPages"

                    width: parent.width
                    height: 234
                    interactive: false
                    clip: true
                    currentIndex: emojiTab.currentIndex

                    LikeEmojiView {
                        editable: main.manager_emoji
                        recentEmojiViw.model: recentEmojisModel
                        likeEmojiViw.model: likeEmojisModel
                    }

                    Repeater {
                        model: emojisItemModel

                        NormalEmojiView {
                            id: tabPage

                            // The row's `model` role, the tab's emojis, hides the
                            // delegate's own `model`; it is read here, where the
                            // scope is the page, not the grid (whose `model` a
                            // grouped binding would see).
                            property var tabEmojis: model

                            editable: main.manager_emoji
                            normalEmojiViw.model: tabPage.tabEmojis
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#0DFFFFFF"
                }

                EmojiTab {
                    id: emojiTab
                    objectName: "emojiTab"
                    width: parent.width
                    height: 55
                }
            }
        }

        Image {
            anchors.top: panel.bottom
            anchors.horizontalCenter: panel.horizontalCenter
            height: 11
            source: "qrc:/resource/common/pic_box_arrow_down.png"
        }
    }
}
