import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The festive dress-up offer. It lives while `newYearModel.visible` holds:
// collecting clears the flag, dressing up leaves the offer open.
Popup {
    width: 400
    height: 300
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Item {
    }

    Component.onCompleted: open()

    Image {
        width: 400
        height: 300
        source: newYearModel.background
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
        spacing: 30

        CommonButton {
            objectName: "dressButton"
            width: 140
            height: 44
            backImageNormal: "qrc:/resource/chatroom/guide/dress.png"
            onClicked: newYearModel.immediateDress()
        }

        CommonButton {
            objectName: "getButton"
            width: 140
            height: 44
            backImageNormal: "qrc:/resource/chatroom/guide/get.png"
            onClicked: newYearModel.visible = false
        }
    }
}
