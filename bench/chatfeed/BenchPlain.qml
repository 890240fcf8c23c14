import QtQuick 2.12

// The floor of the chat feed: the same model in a list whose delegate is one
// plain Text of the message.
Rectangle {
    width: 855
    height: 548
    color: "#1D1D33"

    ListView {
        objectName: "msgListView"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 5
        model: benchModel
        clip: true
        spacing: 20

        delegate: Text {
            width: 625
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: itemData.textStr || ""
            color: "#FFE8E8E9"
            font.pixelSize: 16
        }

        onCountChanged: positionViewAtEnd()
    }
}
