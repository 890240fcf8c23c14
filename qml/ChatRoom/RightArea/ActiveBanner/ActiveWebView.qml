import QtQuick 2.12
import CustomControl 1.0

// A carousel page showing an activity web page; a left click opens the
// activity. Reads proViewUrl, proLinkUrl, proOpenType and proViewModel from
// the carousel's page.
Item {
    id: root

    width: 104
    height: 220

    WebviewShell {
        objectName: "web"
        anchors.fill: parent
        url: proViewUrl
    }

    MouseArea {
        objectName: "clickArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onReleased: proViewModel.onPageClicked(proOpenType, proLinkUrl)
    }
}
