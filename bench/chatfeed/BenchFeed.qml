import QtQuick 2.12
import "qrc:/qml/ChatRoom/MsgList"

// The chat feed as the right column shows it, over the benchmark's model.
Rectangle {
    width: 855
    height: 548
    color: "#1D1D33"

    MsgList {
        objectName: "feed"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 5
        listViewModel: benchModel
    }
}
