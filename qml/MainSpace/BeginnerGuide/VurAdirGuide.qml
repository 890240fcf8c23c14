import QtQuick 2.12
import "../../Common"

// Announces the unlocked premium order taking over the whole main window;
// its button turns on the dispatch centre's guide bubble.
CommonBorderImage {
    id: root

    // Only shows it: the main window then sets the wanted visibility.
    function showAndActive() {
        visible = true
    }

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#B3000000"

        // Nothing under the layer takes a click while it shows.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/common/default_placeholder_success.png"
        }

        PlainText {
            objectName: "guideText"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("已为你解锁新特权\n专属房间派单服务「尊享接单」")
            color: "white"
            font.pixelSize: 14
        }

        Button2 {
            objectName: "openButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 124
            height: 32
            radius: 16
            borderWidth: 0
            text: qsTr("开启专属服务")
            font.pixelSize: 14
            normalTextColor: "white"
            normalBackgroundColor: "#FF16AEF0"
            hoverBackgroundColor: "#FF3EC4FF"
            onPressed: {
                root.visible = false
                orderRoom.showGuideBubble(true)
            }
        }
    }
}
