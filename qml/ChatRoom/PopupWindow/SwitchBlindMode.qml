import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// The host switches the blind-date room between the normal mode and the
// timed duel.
AutoCloseBWindow {
    id: root

    property bool isPKMode: templateModel.isPKModel
    // 0 normal, 1 duel.
    property int curIndex: isPKMode ? 1 : 0

    width: 400
    height: 241
    windowTitle: qsTr("切换模式")
    cuttingLineVisible: true

    // Each opening starts on the room's own mode; a click before does not stay.
    onVisibleChanged: {
        if (visible)
            curIndex = Qt.binding(function() { return isPKMode ? 1 : 0 })
    }

    client: Item {
        Repeater {
            model: [
                { x: 112, labelX: 116, icon: "qrc:/resource/chatroom/blindate/icon_normal_mode.png", label: qsTr("普通模式") },
                { x: 224, labelX: 228, icon: "qrc:/resource/chatroom/blindate/icon_pk_mode.png", label: qsTr("心动对决") }
            ]

            Item {
                anchors.fill: parent

                Image {
                    x: modelData.x
                    y: 69 - root.titleBarHeight
                    width: 64
                    height: 64
                    source: modelData.icon

                    Image {
                        objectName: "selectedMark" + index
                        anchors.fill: parent
                        visible: root.curIndex === index
                        source: "qrc:/resource/chatroom/blindate/select.png"
                    }

                    MouseArea {
                        objectName: "modeChoice" + index
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.curIndex = index
                    }
                }

                CommonText {
                    x: modelData.labelX
                    y: 141 - root.titleBarHeight
                    text: modelData.label
                    color: "#D4D4D5"
                    font.pixelSize: 14
                }
            }
        }

        Button2 {
            objectName: "confirmButton"
            width: 120
            height: 32
            radius: 16
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            text: qsTr("确定")
            font.pixelSize: 14
            normalTextColor: "white"
            normalBackgroundColor: "#16AEF0"
            borderWidth: 0
            onClicked: {
                var pk = root.curIndex === 1
                if (pk !== root.isPKMode)
                    templateModel.switchBlindMode(pk)
                root.close()
            }
        }
    }
}
