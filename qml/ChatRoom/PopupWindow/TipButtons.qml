import QtQuick 2.12
import "../../Common"

// The two buttons under a tip: the action, and "取消", which only closes the
// tip pop-up.
Row {
    property alias actionText: action.text

    signal actionClicked()

    spacing: 12

    Button2 {
        id: action
        objectName: "actionButton"

        width: 76
        height: 32
        radius: 16
        borderWidth: 0
        normalBackgroundColor: "#16AEF0"
        font.pixelSize: 16
        onClicked: {
            popupLoader.close()
            parent.actionClicked()
        }
    }

    Button2 {
        objectName: "cancelButton"
        width: 76
        height: 32
        radius: 16
        normalTextColor: "#D4D4D5"
        normalBorderColor: "#747578"
        font.pixelSize: 16
        text: qsTr("取消")
        onClicked: popupLoader.close()
    }
}
