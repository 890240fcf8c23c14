import QtQuick 2.12

// The room's name and numbers at the top of the left column, in three
// variants: ordinary rooms, premade-team rooms (game, intro, online count and
// the summon button) and snap rooms (the re-matching line in place of the rows).
Item {
    id: root

    readonly property bool premade: RoomTitileBarQmlModel.isPremadeMode
    readonly property bool snap: vuradirLogicHandler.isSnaproom

    // Implicit: the left column lays the bar out at its own size.
    implicitWidth: 425
    implicitHeight: premade ? 84 : snap ? 60 : 58

    Column {
        objectName: "rows"

        anchors.fill: parent
        anchors.leftMargin: 16
        visible: !root.snap

        Item {
            width: 1
            height: root.premade ? 12 : 14
        }

        Row {
            spacing: 6

            Text {
                objectName: "roomName"

                anchors.verticalCenter: parent.verticalCenter
                text: RoomTitileBarQmlModel.roomName
                textFormat: Text.PlainText
                color: root.premade ? "#E8E8E9" : "white"
                font.pixelSize: 14
                font.bold: !root.premade
                font.family: root.premade ? "Alibaba PuHuiTi R" : "Alibaba PuHuiTi M"
            }

            Rectangle {
                objectName: "gameTag"

                anchors.verticalCenter: parent.verticalCenter
                visible: root.premade && RoomTitileBarQmlModel.gameName !== ""
                width: gameName.implicitWidth + 8
                height: 16
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: "#E8E8E9"

                Text {
                    id: gameName

                    anchors.centerIn: parent
                    text: RoomTitileBarQmlModel.gameName
                    textFormat: Text.PlainText
                    color: "#E8E8E9"
                    font.pixelSize: 10
                }
            }
        }

        Item {
            width: 1
            height: 2
            visible: gameIntro.visible
        }

        Text {
            id: gameIntro
            objectName: "gameIntro"

            visible: root.premade && RoomTitileBarQmlModel.gameIntro !== ""
            text: RoomTitileBarQmlModel.gameIntro
            textFormat: Text.PlainText
            color: "#E8E8E9"
            font.pixelSize: 10
        }

        Item {
            width: 1
            height: 4
            visible: root.premade
        }

        Row {
            objectName: "premadeNumbers"

            visible: root.premade
            spacing: 12

            Text {
                objectName: "onlineCount"

                text: qsTr("在线: ") + RoomTitileBarQmlModel.onlineCount
                textFormat: Text.PlainText
                color: "#E8E8E9"
                font.pixelSize: 12
            }

            Text {
                text: RoomTitileBarQmlModel.roomId
                textFormat: Text.PlainText
                color: "#E8E8E9"
                font.pixelSize: 12
            }
        }

        Row {
            objectName: "numbers"

            visible: !root.premade
            spacing: 12

            Text {
                objectName: "roomId"

                text: RoomTitileBarQmlModel.roomId
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 12
                font.weight: Font.Medium
            }

            // Personal rooms show no popularity.
            Text {
                objectName: "roomHot"

                visible: !HvlChatroomQmlModel.isPersonal
                text: qsTr("人气值: ") + RoomTitileBarQmlModel.roomHot
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 12
                font.weight: Font.Medium
            }
        }
    }

    MatchProgressBar {
        objectName: "matchProgressBar"

        anchors.fill: parent
        visible: root.snap
    }

    MatchEntry {
        objectName: "matchEntry"

        anchors.top: parent.top
        anchors.topMargin: 45
        anchors.right: parent.right
        anchors.rightMargin: 15
    }
}
