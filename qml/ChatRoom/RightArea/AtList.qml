import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The mention list: the users the input row may mention after an "@". A
// click on a row closes it and hands the nickname to the input row.
BaseWindow {
    id: main

    signal atItemClicked(var name)

    width: 312
    height: list.height + 8
    color: "#292A2F"
    flags: Qt.FramelessWindowHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus

    ListView {
        id: list
        objectName: "atRows"

        width: parent.width
        height: count > 5 ? 352 : count * 64
        clip: true
        model: atListQMLModel

        delegate: Rectangle {
            id: row

            width: ListView.view.width
            height: 64
            color: rowMouse.containsMouse ? "#333439" : "#292A2F"

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                AvaItem {
                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    avaImageSource: avaUrl
                }

                PlainText {
                    objectName: "atNickName"
                    width: Math.min(implicitWidth, 110)
                    anchors.verticalCenter: parent.verticalCenter
                    text: nickName
                    color: "white"
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }

                Repeater {
                    model: tags

                    CommonImage {
                        height: 17
                        width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        mipmap: true
                        imageCrop: false
                        cacheSource: modelData
                    }
                }
            }

            MouseArea {
                id: rowMouse
                objectName: "atRow"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    main.close()
                    main.atItemClicked(nickName)
                }
            }
        }
    }
}
