import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The host blocks the buyer for one of the model's reasons; the first
// reason is chosen until another is clicked.
BaseWindow {
    id: root

    // The chosen reason's type.
    property var proCheckType

    function showAndActive() {
        root.show()
        root.requestActivate()
        ffplayModel.onRequestBlackComplaint()
    }

    width: 400
    height: 378
    color: "#FF292A2F"
    modality: Qt.ApplicationModal
    flags: Qt.FramelessWindowHint | Qt.Dialog

    ButtonGroup {
        id: reasons
    }

    // Sized by the window itself: the content item only follows once shown.
    Item {
        width: root.width
        height: root.height

        CommonText {
            x: 24
            y: 12
            text: qsTr("违规拉黑")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        CommonButton {
            objectName: "closeButton"
            x: 364
            y: 8
            width: 30
            height: 30
            backImageNormal: "qrc:/resource/chatroom/roomHelper/icon_helper_close.png"
            backImageHover: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
            backImagePressed: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
            onClicked: root.close()
        }

        Rectangle {
            y: 44
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        CommonText {
            x: 24
            y: 58
            text: qsTr("请选择拉黑原因")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Column {
            x: 23
            y: 91
            spacing: 8

            Repeater {
                objectName: "reasons"
                model: bossBlackModel

                Row {
                    CommonCheckBox {
                        objectName: "reason" + index
                        anchors.verticalCenter: parent.verticalCenter
                        ButtonGroup.group: reasons
                        // The first reason is the choice until another is clicked.
                        checked: index === 0
                        Component.onCompleted: {
                            if (index === 0)
                                root.proCheckType = type
                        }
                        onClicked: root.proCheckType = type
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: reason
                        color: "#FFE8E8E9"
                        font.pixelSize: 14
                    }
                }
            }
        }

        TextButton {
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            autoFixdWidth: true
            fixdWidth: 68
            recRadius: height / 2
            verticalTextPadding: 12
            borderWidth: 0
            textStr: qsTr("确定")
            textColorNormal: "white"
            backColorNormal: "#FF16AEF0"
            backColorHover: "#FF3EC4FF"
            onClicked: {
                ffplayModel.onUpLoadBlackReason(root.proCheckType)
                root.close()
            }
        }
    }
}
