import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../Common"

// One talent held in the room: how often the boss ordered from them, and a
// button to order (again).
Item {
    id: root

    property int orderCount: 0
    property string godNick: ""
    property string avatarUrl: ""

    signal payOrderClicked()

    height: 68

    RowLayout {
        anchors.fill: parent
        spacing: 12

        AvaItem {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            avaImageSource: root.avatarUrl
        }

        Column {
            Layout.fillWidth: true

            PlainText {
                objectName: "nickname"
                width: parent.width
                text: root.godNick
                color: "#FFD4D4D5"
                font.pixelSize: 14
                elide: Text.ElideRight
            }

            CommonText {
                objectName: "orders"
                width: parent.width
                text: root.orderCount !== 0 ? qsTr("已下") + root.orderCount + qsTr("单") : qsTr("暂未下单")
                color: "#FFD4D4D5"
                font.pixelSize: 12
            }
        }

        Button2 {
            objectName: "payButton"
            Layout.preferredWidth: 78
            Layout.preferredHeight: 28
            text: root.orderCount !== 0 ? qsTr("继续下单") : qsTr("下单")
            font.pixelSize: 14
            radius: 14
            borderWidth: 0
            normalBackgroundColor: "#FF16AEF0"
            normalTextColor: "#FFE8E8E9"
            onClicked: root.payOrderClicked()
        }
    }
}
