import QtQuick 2.12
import QtQuick.Controls 2.12

// The card of the order being dispatched, opened under the dispatch button.
// A long memo scrolls; the texts can be selected but not edited.
Popup {
    id: root

    width: 280
    height: 126
    padding: 0
    background: null

    Image {
        id: arrow

        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resource/common/pic_box_arrow_up.png"
    }

    Rectangle {
        anchors.top: arrow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: "#FF292A2F"

        Flickable {
            id: view
            objectName: "orderView"

            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: 13
            clip: true
            contentWidth: width
            contentHeight: texts.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                objectName: "orderScrollBar"

                policy: view.contentHeight > view.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: width / 2
                    color: "#1AFFFFFF"
                }
            }

            Column {
                id: texts

                spacing: -10

                TextArea {
                    width: 248
                    text: DispatchAreaQmlModel.dispatchname
                    leftPadding: 4
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    color: "#FFE8E8E9"
                    font.pixelSize: 12
                    background: null
                }

                TextArea {
                    width: 248
                    text: DispatchAreaQmlModel.dispatchsex
                    leftPadding: 4
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    color: "#FFE8E8E9"
                    font.pixelSize: 12
                    background: null
                }

                TextArea {
                    width: 248
                    text: DispatchAreaQmlModel.dispatchprice
                    leftPadding: 4
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    color: "#FFE8E8E9"
                    font.pixelSize: 12
                    background: null
                }

                // At least 40 high; a longer memo grows and the card scrolls.
                TextArea {
                    objectName: "memo"

                    width: 268
                    height: Math.max(40, implicitHeight)
                    wrapMode: TextEdit.WrapAnywhere
                    text: DispatchAreaQmlModel.dispatchmeno
                    leftPadding: 4
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    color: "#FFE8E8E9"
                    font.pixelSize: 12
                    background: null
                }
            }
        }
    }
}
