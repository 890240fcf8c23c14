import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The pop-up over the input row's medal entry for users without a medal. It
// stays open while the pointer is over the entry, the pop-up or its button,
// and closes 500 ms after the pointer left all of them.
Popup {
    id: root

    // Opens it and cancels a pending close.
    function showPopup() {
        closeTimer.stop()
        open()
    }

    // Closes it 500 ms later unless showPopup comes first.
    function closePopup() {
        closeTimer.restart()
    }

    width: 400
    closePolicy: Popup.NoAutoClose
    topPadding: 14
    leftPadding: 24
    rightPadding: 24
    bottomPadding: 36

    background: Item {
        Rectangle {
            id: panel
            width: parent.width
            height: parent.height - arrow.height
            radius: 4
            color: "#FF292A2F"
        }

        Image {
            id: arrow
            anchors.top: panel.bottom
            x: 24
            source: "qrc:/resource/common/pic_box_arrow_down.png"
        }

        MouseArea {
            objectName: "popupHover"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: root.showPopup()
            onExited: root.closePopup()
        }
    }

    contentItem: Column {
        Image {
            width: 162
            height: 126
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: 0.5
            source: "qrc:/resource/common/default_placeholder.png"
        }

        Item { width: 1; height: 16 }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("暂未获得守护勋章")
            color: "#FF999999"
            font.pixelSize: 14
        }

        Item { width: 1; height: 24 }

        Rectangle {
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        Item { width: 1; height: 24 }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("免费加入守护团，即可佩戴TA的专属守护勋章")
            color: "#FF999999"
            font.pixelSize: 14
        }

        Item { width: 1; height: 20 }

        TextButton {
            objectName: "joinButton"
            width: 76
            height: 32
            anchors.horizontalCenter: parent.horizontalCenter
            recRadius: 16
            borderWidth: 0
            backColorNormal: "#FFFFCF38"
            textColorNormal: "#FF904200"
            textFont: 14
            fontWeight: Font.Normal
            textStr: qsTr("去加入")
            onHoveredChanged: hovered ? root.showPopup() : root.closePopup()
            onClicked: {
                root.close()
                guardLogicHandler.onJoinBtnClicked()
            }
        }
    }

    Timer {
        id: closeTimer
        interval: 500
        onTriggered: root.close()
    }
}
