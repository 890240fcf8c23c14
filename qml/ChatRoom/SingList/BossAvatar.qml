import QtQuick 2.12
import "../../Common"

// The avatar of whoever ordered the song, with the boss badge; a click
// opens that user's card.
Item {
    id: root

    property string avatar: ""

    signal clicked()

    width: 36
    height: 36

    AvaItem {
        anchors.fill: parent
        avaImageSource: root.avatar
    }

    Image {
        x: 14
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -4
        height: 16
        fillMode: Image.PreserveAspectFit
        source: "qrc:/resource/chatroom/micOrder/icon_order_boss.png"
    }

    MouseArea {
        objectName: "bossArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
