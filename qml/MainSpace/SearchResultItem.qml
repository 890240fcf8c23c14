import QtQuick 2.12
import "../Common"

// One row of the live search: picture, title (rich text from the service)
// and number.
Rectangle {
    id: root

    property bool isHover: false
    property string num
    property string img
    property string title
    // 1 a live room (wide picture), 2 a user (round picture), else a room.
    property int itemType

    signal clicked()

    color: isHover ? "#FF333439" : "transparent"

    RadiusImage {
        id: picture
        objectName: "picture"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.itemType === 1 ? 65 : 36
        height: 36
        radius: root.itemType === 2 ? height / 2 : 4
        url: root.img
    }

    CommonText {
        objectName: "titleText"
        anchors.left: picture.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 6
        text: root.title
        // Styled text keeps the service's highlight and, unlike rich text,
        // can be elided.
        textFormat: Text.StyledText
        color: "#FFE8E8E9"
        font.pixelSize: 14
        elide: Text.ElideRight
        clip: true
    }

    CommonText {
        objectName: "numberText"
        anchors.left: picture.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 7
        text: "ID：" + root.num
        textFormat: Text.RichText
        color: "#FFA2A3A5"
        font.pixelSize: 12
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.isHover = true
        onExited: root.isHover = false
        onClicked: root.clicked()
    }
}
