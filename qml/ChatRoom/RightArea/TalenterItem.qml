import QtQuick 2.12
import "../../Common"

// A talent of the personal room with its skill label and the order button.
Item {
    id: root

    property var proUid
    property var proAvaUrl
    property var proNickName
    property var proLabelImg
    property var proLabelId
    property int proCount

    width: 352
    height: 52

    Row {
        y: 4
        height: parent.height - 8
        spacing: 12

        AnimationAvaItem {
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            avaImageSource: root.proAvaUrl === undefined ? "" : root.proAvaUrl
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter

            Row {
                // The label keeps close to a cut name.
                spacing: nameText.truncated ? -10 : 4

                PlainText {
                    id: nameText
                    objectName: "nameText"
                    width: Math.min(implicitWidth, 151)
                    elide: Text.ElideRight
                    text: root.proNickName === undefined ? "" : root.proNickName
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 13
                    width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
                    fillMode: Image.PreserveAspectFit
                    source: root.proLabelImg === undefined ? "" : root.proLabelImg
                }
            }

            CommonText {
                text: qsTr("已下") + root.proCount + qsTr("单")
                color: "#80FFFFFF"
                font.pixelSize: 12
            }
        }
    }

    TextButton {
        objectName: "payButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textStr: qsTr("下单")
        autoFixdWidth: true
        fixdWidth: 74
        verticalTextPadding: 8
        recRadius: 14
        borderWidth: 0
        backColorNormal: "#FF16AEF0"
        textColorNormal: "#FFE8E8E9"
        onClicked: personalRoomOrderListModel.onPayOrder(root.proUid, root.proLabelId)
    }
}
