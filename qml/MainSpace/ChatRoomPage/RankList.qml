import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../../UIComponent"

// The lobby's ranking card: the chosen ranking (a drop-down of the others),
// its periods, "全部", and the top three users.
Rectangle {
    id: root

    // Closes the rankings drop-down when it is open.
    function closeTabWindow() {
        if (tabWindow.opened)
            tabWindow.close()
    }

    color: "#202129"
    radius: 12

    Item {
        id: head
        width: parent.width
        height: 40

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            Item {
                width: nameRow.width
                height: nameRow.height
                anchors.verticalCenter: parent.verticalCenter

                Row {
                    id: nameRow
                    spacing: 4

                    CommonText {
                        id: rankName
                        objectName: "rankName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: rankListModel.currentTab
                        textFormat: Text.PlainText
                        color: "#FFE8E8E9"
                        font.pixelSize: 16
                        font.bold: true

                        ArrowPopup {
                            id: tabWindow
                            objectName: "tabWindow"
                            x: -17
                            y: 20

                            contentItem: Column {
                                Repeater {
                                    model: rankListModel

                                    Rectangle {
                                        objectName: "rankTab" + index
                                        width: 120
                                        height: 36
                                        color: entryArea.containsMouse ? "#FF333439" : "transparent"

                                        PlainText {
                                            x: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: model.tabName
                                            color: model.tabName === rankListModel.currentTab || entryArea.containsMouse
                                                   ? "#FF16AEF0" : "#FFE8E8E9"
                                            font.pixelSize: 14
                                        }

                                        MouseArea {
                                            id: entryArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: {
                                                rankListModel.onRankTabChanged(model.tabName)
                                                tabWindow.close()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/resource/main/icon_pulldown.png"
                    }
                }

                MouseArea {
                    objectName: "rankNameArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tabWindow.open()
                }
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20

                ButtonGroup {
                    id: periods
                }

                Repeater {
                    model: rankTabDataModel

                    AbstractButton {
                        id: period
                        objectName: "period" + index
                        checkable: true
                        checked: index === 0
                        hoverEnabled: true
                        ButtonGroup.group: periods
                        implicitWidth: periodText.implicitWidth
                        implicitHeight: periodText.implicitHeight
                        contentItem: PlainText {
                            id: periodText
                            text: model.desc
                            color: period.hovered || period.checked ? "#FF16AEF0" : "#FFA2A3A5"
                            font.pixelSize: 12
                        }
                        onClicked: rankListModel.onRankChanged(model.desc)

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }

        Item {
            objectName: "lookOverAll"
            width: allRow.width
            height: allRow.height
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter

            Row {
                id: allRow
                spacing: 4

            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("全部")
                color: allArea.containsMouse ? "#FF16AEF0" : "#FFA2A3A5"
                font.pixelSize: 12
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: allArea.containsMouse ? "qrc:/resource/main/icon_textmore_hover.png"
                                              : "qrc:/resource/main/icon_textmore.png"
            }

            }

            MouseArea {
                id: allArea
                objectName: "lookOverAllArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: rankListModel.onLookOverAll()
            }
        }
    }

    Rectangle {
        id: line
        y: head.height
        width: parent.width
        height: 1
        color: "#0AFFFFFF"
    }

    Column {
        objectName: "topThree"
        y: line.y + line.height
        width: parent.width

        Repeater {
            model: rankTopThreeModel

            RankListItem {
                objectName: "rankUser" + index
                width: root.width
                // A third of what the head leaves, keeping 4 free at the bottom.
                height: Math.max(0, (root.height - line.y - line.height - 4) / 3)
                type: index
                nick: model.nickname
                avatar: model.userAvatar
                diamondLevel: model.diamondIcon
                onClicked: rankListModel.onLookOverRankUser(model.uid)
            }
        }
    }
}
