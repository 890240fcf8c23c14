import QtQuick 2.12
import "../../Common"
import ".."

// A user's decorations: pendants and chat bubbles, each with what the user
// can do about it (wear it, see it worn, want it, or nothing), and the way
// to the decoration shop. Shown and closed by the list's object.
AutoCloseAWindow {
    id: root

    width: 400
    height: 357
    titleBarHeight: 44
    windowTitle: userDecorateModel.myself ? qsTr("我的装扮") : qsTr("ta的装扮")

    Connections {
        target: userDecorateModel

        function onPopup() {
            root.show()
        }

        function onUnshow() {
            root.close()
        }
    }

    client: Item {
        // Window coordinates, less the title bar.
        readonly property int windowTop: -root.titleBarHeight

        Item {
            objectName: "storeLink"
            width: 97
            height: 28
            y: parent.windowTop + 57
            anchors.right: parent.right
            anchors.rightMargin: 24

            Row {
                anchors.centerIn: parent
                spacing: 2

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("前往装扮商城")
                    color: "#FF16AEF0"
                    font.pixelSize: 14
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: 0.5
                    source: "qrc:/resource/common/goto-arrow.png"
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: userDecorateModel.gotoStore()
            }
        }

        ListView {
            id: list
            objectName: "list"

            width: 352
            height: 244
            y: parent.windowTop + 89
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true
            visible: count > 0
            model: userDecorateModel
            delegate: row
        }

        Image {
            objectName: "placeholder"
            width: 162
            height: 126
            y: parent.windowTop + 107
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !list.visible
            source: "qrc:/resource/common/default_placeholder.png"
        }

        Text {
            objectName: "emptyText"
            y: parent.windowTop + 241
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !list.visible
            text: qsTr("这里空空如也")
            color: "#A2A3A5"
            font.pixelSize: 14
        }
    }

    Component {
        id: row

        Item {
            id: rowItem

            readonly property bool owned: model.userOwnerStatus === 1
            readonly property bool worn: model.userUseStatus !== 0
            readonly property bool bubble: model.pendantTypeDesc === "聊天气泡"
            // Wear it, or want it.
            readonly property bool actionable: owned ? !worn : model.acquireType !== 0
            // A row's button, once disabled, stays so while the row lives.
            property bool settled: false

            objectName: "row" + index
            width: 352
            height: 122

            onActionableChanged: {
                if (!actionable)
                    settled = true
            }
            Component.onCompleted: settled = !actionable

            Rectangle {
                width: parent.width
                height: 1
                anchors.bottom: parent.bottom
                color: "#0DFFFFFF"
            }

            Rectangle {
                id: tile

                width: 100
                height: 90
                anchors.verticalCenter: parent.verticalCenter
                radius: 8
                color: "#0FEAE6FF"

                RadiusImage {
                    objectName: "picture"
                    width: rowItem.bubble ? 90 : 100
                    height: rowItem.bubble ? 50 : 90
                    anchors.centerIn: parent
                    radius: 8
                    url: model.pendantImg
                }

                Rectangle {
                    objectName: "ownedBadge"
                    width: 48
                    height: 20
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: rowItem.owned
                    color: "transparent"
                    clip: true

                    // Only the top-left corner is rounded.
                    Rectangle {
                        width: parent.width + 8
                        height: parent.height + 8
                        radius: 8
                        color: "#1AEAE6FF"
                    }

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("已拥有")
                        color: "#FF78FFE0"
                        font.pixelSize: 12
                    }
                }
            }

            Text {
                x: tile.width + 12
                y: 22
                textFormat: Text.PlainText
                text: model.pendantName
                color: "#FFD4D4D5"
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 16
            }

            Text {
                x: tile.width + 12
                y: 52
                text: qsTr("聊天室专属")
                color: "#FF747578"
                font.pixelSize: 12
            }

            Rectangle {
                x: tile.width + 12
                y: 81
                width: 60
                height: 20
                radius: 10
                color: "#0FEAE6FF"

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: model.pendantTypeDesc
                    color: "#FF747578"
                    font.pixelSize: 12
                }
            }

            Button2 {
                objectName: "actionButton"
                width: 88
                height: 28
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                radius: 14
                borderWidth: 0
                leftPadding: 16
                rightPadding: 16
                topPadding: 4
                bottomPadding: 4
                font.pixelSize: 14
                enabled: rowItem.actionable && !rowItem.settled
                text: rowItem.owned ? (rowItem.worn ? qsTr("你正在佩戴") : qsTr("      佩戴      "))
                                    : (model.acquireType === 0 ? qsTr("暂不可获得") : qsTr("我也想要"))
                normalBackgroundColor: "#FF16AEF0"
                normalTextColor: "#FFE8E8E9"
                disabledBackgroundColor: "transparent"
                disabledTextColor: "#FFA2A3A5"
                onClicked: {
                    if (rowItem.owned)
                        userDecorateModel.usePendant(model.pendantId)
                    else
                        userDecorateModel.gotoStore()
                }
            }
        }
    }
}
