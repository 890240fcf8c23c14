import QtQuick 2.12
import "../../Common"

// The games a teammate summon may be for; a click makes a game current.
Column {
    id: root

    spacing: 12

    CommonText {
        text: qsTr("选择游戏")
        color: "#E6FFFFFF"
        font.pixelSize: 14
    }

    ScalableGrid {
        objectName: "games"
        width: 5 * 72 + 4 * 12
        columns: 5
        columnSpacing: 12
        rowSpacing: 12
        itemCount: createPremade.gameCount

        Repeater {
            model: createPremade

            Rectangle {
                id: tile
                objectName: "game_" + gameId

                readonly property bool current: gameId === createPremade.curGameId

                width: 72
                height: 81
                color: "transparent"
                border.width: 1
                border.color: current ? "#16AEF0" : tileArea.containsMouse ? "#6616AEF0" : "transparent"

                CommonImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: 48
                    height: 48
                    imageCrop: false
                    cacheSource: gameIcon
                }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 64
                    text: gameName
                    color: "#A2A3A5"
                    font.pixelSize: 12
                }

                Image {
                    objectName: "currentMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: tile.current
                    source: "qrc:resource/chatroom/premade/checkbox_checked.png"
                }

                MouseArea {
                    id: tileArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: createPremade.setCurGame(gameId, gameName)
                }
            }
        }
    }
}
