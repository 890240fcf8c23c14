import QtQuick 2.12
import "../../Common"

// The close button of the tip pop-up's views: top right, closes the pop-up.
CommonButton {
    objectName: "closeButton"
    width: 28
    height: 28
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.topMargin: 4
    anchors.rightMargin: 4
    backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
    backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
    backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
    onClicked: popupLoader.close()
}
