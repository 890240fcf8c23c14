import QtQuick 2.12
import "../../Common"

// A user row of the hall page's picker: a plain button as wide as the list.
Rectangle {
    id: root

    property bool proClicked: false

    width: ListView.view ? ListView.view.width : 464
    height: 60
    color: "transparent"

    CommonButton {
        anchors.fill: parent
    }
}
