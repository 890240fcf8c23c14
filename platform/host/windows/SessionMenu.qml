import QtQuick 2.12

// The session's menu: clear the conversation here, or report the peer
// (the service's report form is not part of this client).
PopupPanel {
    id: root
    objectName: "sessionMenu"

    width: 120
    height: column.height + 12

    Column {
        id: column
        x: 0
        y: 6
        width: parent.width

        Repeater {
            model: [qsTr("清空聊天记录"), qsTr("举报")]

            Rectangle {
                objectName: "sessionMenuEntry" + index
                width: column.width
                height: 36
                color: area.containsMouse ? "#46474B" : "transparent"

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: modelData
                    color: "#E8E8E9"
                    font.pixelSize: 14
                    font.family: "Alibaba PuHuiTi R"
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.close()
                        if (index === 0)
                            imModelLayer.clearHistory()
                        else
                            hostAnswers.unavailable()
                    }
                }
            }
        }
    }
}
