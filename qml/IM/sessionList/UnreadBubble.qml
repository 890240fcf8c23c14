import QtQuick 2.12
import "../../Common"

// A red pill with an unread count ("99+" above 99). A clickable bubble shows
// a delete mark under the pointer and reports the click.
Rectangle {
    id: root

    property int number: 0
    property bool clickable: false

    signal bubbleClicked()

    width: label.width + 12
    height: label.height
    radius: 9
    color: "#F35542"
    enabled: clickable

    CommonText {
        id: label
        anchors.centerIn: parent
        visible: !pointer.containsMouse
        color: "white"
        font.pixelSize: 12
        text: root.number > 99 ? qsTr("99+") : String(root.number)
    }

    Image {
        anchors.centerIn: parent
        width: 8
        height: 8
        visible: pointer.containsMouse
        source: "qrc:/resource/im/icon_im_delete.png"
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.bubbleClicked()
    }
}
