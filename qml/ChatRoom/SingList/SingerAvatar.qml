import QtQuick 2.12
import "../../Common"

// A singer's round avatar with the seat label over its lower edge while the
// singer sits on a seat.
Item {
    id: root

    property int size: 44
    // The label's distance from the avatar's left.
    property int labelX: 20
    property string avatar: ""
    property string seatIcon: ""

    width: size
    height: size

    // Only a picture: a click belongs to what holds it.
    AvaItem {
        anchors.fill: parent
        enabled: false
        avaImageSource: root.avatar
    }

    Rectangle {
        objectName: "seatLabel"
        x: root.labelX
        anchors.bottom: parent.bottom
        width: 32
        height: 16
        radius: 8
        color: "white"
        visible: root.seatIcon !== ""

        PlainText {
            anchors.centerIn: parent
            text: root.seatIcon
            color: "#FF16AEF0"
            font.pixelSize: 12
        }
    }
}
