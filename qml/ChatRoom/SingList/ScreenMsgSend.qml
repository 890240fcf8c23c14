import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// Sends the sing order to the public screen with a notice of at most 60
// characters. The queue window's content (`playListItem`) is disabled while
// this is open and enabled again however it closes.
AutoCloseAWindow {
    id: root

    readonly property int maxLength: 60
    property Item playListItem

    function send() {
        singOrderModel.onScreenMsgSend(editor.text)
        if (playListItem)
            playListItem.enabled = true
        root.close()
    }

    width: 300
    height: 313
    windowTitle: qsTr("公屏发送")
    titleBarHeight: 44

    onVisibleChanged: {
        if (visible)
            editor.text = singOrderModel.noticeMsg
        else if (playListItem)
            playListItem.enabled = true
    }

    client: Item {
        width: 300
        height: 269

        Column {
            x: 24
            y: 16
            width: parent.width - 48
            spacing: 12

            Item {
                width: parent.width
                height: 58

                Row {
                    spacing: 78

                    CommonText {
                        text: qsTr("当前歌手")
                        color: "#FFD4D4D5"
                        font.pixelSize: 12
                    }

                    CommonText {
                        text: qsTr("下位歌手")
                        color: "#FFD4D4D5"
                        font.pixelSize: 12
                    }
                }

                Repeater {
                    model: [
                        { "uid": singOrderModel.curSingUid, "name": singOrderModel.curSingName,
                          "avatar": singOrderModel.curSingAvatar, "x": 0 },
                        { "uid": singOrderModel.nextSingUid, "name": singOrderModel.nextSingName,
                          "avatar": singOrderModel.nextSingAvatar, "x": 126 }
                    ]

                    delegate: Item {
                        objectName: index === 0 ? "currentSinger" : "nextSinger"
                        x: modelData.x
                        y: 22
                        width: 118
                        height: 36

                        Row {
                            visible: modelData.uid !== ""
                            spacing: 12

                            AvaItem {
                                width: 36
                                height: 36
                                avaImageSource: modelData.avatar
                            }

                            PlainText {
                                objectName: "name"
                                y: 8
                                width: 70
                                elide: Text.ElideRight
                                text: modelData.name
                                color: "white"
                                font.pixelSize: 14
                            }
                        }

                        CommonText {
                            objectName: "none"
                            // 53 from the client's top.
                            y: 53 - 16 - 22
                            visible: modelData.uid === ""
                            text: qsTr("无")
                            color: "white"
                            font.pixelSize: 14
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 74
                color: "#0DFFFFFF"

                Flickable {
                    id: flick

                    // Keeps the cursor's line in view: its top at most 34 above
                    // the visible bottom.
                    function ensureVisible(rect) {
                        if (contentY >= rect.y)
                            contentY = rect.y
                        else if (contentY + height - 34 <= rect.y)
                            contentY = rect.y - height + 34
                    }

                    x: 8
                    y: 6
                    width: 228
                    height: 62
                    contentWidth: width
                    contentHeight: editor.paintedHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    TextEdit {
                        id: editor
                        objectName: "editor"

                        width: flick.width
                        color: "white"
                        font.pixelSize: 14
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAnywhere
                        selectByMouse: true
                        selectionColor: "steelblue"
                        focus: true

                        // Cuts an edit back to the limit, dropping what it
                        // added last, with the cursor at the cut.
                        onTextChanged: {
                            var extra = length - root.maxLength
                            if (extra <= 0)
                                return
                            var end = cursorPosition
                            var start = Math.max(0, end - extra)
                            remove(start, start + Math.min(extra, end - start))
                            if (length > root.maxLength)
                                remove(root.maxLength, length)
                            cursorPosition = Math.min(start, length)
                        }
                        onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                        Keys.onReturnPressed: root.send()
                        Keys.onEnterPressed: root.send()

                        CommonText {
                            objectName: "placeholder"
                            visible: editor.length === 0
                            text: qsTr("请编辑文本输入")
                            color: "#FF747578"
                            font.pixelSize: 14
                        }
                    }
                }

                CommonText {
                    objectName: "counter"
                    x: 225
                    y: 49
                    text: editor.length === 0 ? "60" : String(root.maxLength - editor.length)
                    color: "#FF747578"
                    font.pixelSize: 14
                }
            }

            CommonText {
                text: qsTr("注：发送公屏后，用户可通过卡片查看所有麦序")
                color: "#FF747578"
                font.pixelSize: 12
            }

            AbstractButton {
                objectName: "sendButton"
                x: 88 - 24
                width: 76
                height: 32
                background: Rectangle {
                    color: "#FF16AEF0"
                    radius: 18
                }
                contentItem: CommonText {
                    text: qsTr("发送")
                    color: "white"
                    font.pixelSize: 14
                    font.family: "Alibaba-PuHuiTi-R"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.send()

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
