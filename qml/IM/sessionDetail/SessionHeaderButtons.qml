import QtQuick 2.12
import "../../Common"

// The window buttons at the right of a session page's header: the session
// menu in the message centre; minimise and close in a dragged-out window.
// Reads isNormalModel, detailModel and dragOutWindow from the page's loader.
Row {
    spacing: 18

    Rectangle {
        id: menuButton
        objectName: "menuButton"
        width: 32
        height: 32
        radius: 16
        color: "#1AFFFFFF"
        visible: isNormalModel

        CommonButton {
            anchors.fill: parent
            backImageNormal: "qrc:/resource/im/icon_btn_more.png"
            backImageHover: "qrc:/resource/im/icon_btn_more_hover.png"
            // The menu opens under the button's bottom-left corner.
            onClicked: detailModel.showMenu(menuButton.mapToGlobal(0, menuButton.height))
        }
    }

    CommonButton {
        objectName: "miniButton"
        width: 28
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        visible: !isNormalModel
        backImageNormal: "qrc:/resource/common/icon_topbar_mini.png"
        backImageHover: "qrc:/resource/common/icon_topbar_mini_hover.png"
        onClicked: dragOutWindow.onMini()
    }

    CommonButton {
        objectName: "closeButton"
        width: 28
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        visible: !isNormalModel
        backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
        backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
        onClicked: dragOutWindow.onClose()
    }
}
