import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../Common"

// A read-only session of notices: the sender over its messages, no input.
// Reads detailModel, msgListModel and isNormalModel from its loader.
Item {
    width: 728
    height: 708

    RowLayout {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 85
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        AnimationAvaItem {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            avaImageSource: detailModel.anotherAva
        }

        PlainText {
            objectName: "nickName"
            font.pixelSize: 16
            color: "#E8E8E9"
            text: detailModel.anotherNickName
        }

        Item {
            Layout.fillWidth: true
        }

        SessionHeaderButtons {
        }

        // A dragged-out window is moved by its header.
        Component.onCompleted: {
            if (!isNormalModel)
                dragOutWindow.titleBar = header
        }
    }

    IMMessageList {
        objectName: "messageList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        model: msgListModel
    }
}
