import QtQuick 2.12
import "../../Common"

// A game's result in the feed, with a link that starts the same game.
Item {
    width: result.width + 50
    height: result.height + 4 + link.height

    PlainText {
        id: result
        objectName: "result"
        width: Math.min(implicitWidth + 10, proMaxWidth) + 30
        wrapMode: Text.WrapAnywhere
        text: itemData.gameResult || ""
        color: "#FFE8E8E9"
        font.pixelSize: 16
        font.weight: Font.Medium
    }

    CommonText {
        id: link
        objectName: "playLink"
        anchors.top: result.bottom
        anchors.topMargin: 4
        text: qsTr("我也要玩>")
        color: "#16AEF0"
        font.pixelSize: 16
        font.weight: Font.Medium

        MouseArea {
            objectName: "playMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: GameListModel.playGame(itemData.gameId, itemData.gameName, true)
        }
    }
}
