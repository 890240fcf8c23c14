import QtQuick 2.12
import QtQuick.Controls 2.12

// A rounded search field with a search picture on the left and a clear
// picture on the right. Enter searches only when there is text; the user
// reads the text itself.
TextField {
    id: field

    property int clearBtnRightMargin: 12
    property int searchIconLeftMargin: 12

    signal search()

    color: "#FFE8E8E9"
    font.pixelSize: 14
    verticalAlignment: TextInput.AlignVCenter
    selectionColor: "#0078D7"
    selectByMouse: true
    padding: 0
    leftPadding: searchIconLeftMargin + 16 + 6
    rightPadding: clearBtnRightMargin + 6 + (text !== "" ? clearButton.width : 0)

    Keys.onPressed: {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (text !== "")
            search()
    }

    background: Rectangle {
        radius: height / 2
        color: "#FF333439"

        Image {
            anchors.left: parent.left
            anchors.leftMargin: field.searchIconLeftMargin
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/resource/common/icon_search.png"
        }
    }

    ImageButton {
        id: clearButton
        objectName: "clearButton"
        anchors.right: parent.right
        anchors.rightMargin: field.clearBtnRightMargin
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text !== ""
        normalImage: "qrc:/resource/common/icon_deletion.png"
        onClicked: field.clear()
    }
}
