import QtQuick 2.12
import "../../Common"

// The pill under a chat bubble that points at the sender's nickname pendant
// (tip 1) or chat bubble (tip 2).
Rectangle {
    id: root

    property int tip: 0
    property alias textHeight: tipText.height

    width: tipText.width + 24
    height: tipText.height + 16
    radius: 14
    color: "#0AEAE6FF"
    visible: tip !== 0

    CommonText {
        id: tipText
        objectName: "tipText"
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: root.tip === 1 ? qsTr("点击上方昵称挂件,有惊喜～") : qsTr("右击上方「聊天气泡」,有惊喜～")
        color: "#FF16AEF0"
        font.pixelSize: 14
        font.weight: Font.Medium
    }
}
