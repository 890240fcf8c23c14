import QtQuick 2.12
import "qrc:/qml/Common"

// A carousel page showing an animated activity picture; a left click opens
// the activity. Reads proViewUrl, proLinkUrl, proOpenType and proViewModel
// from the carousel's page.
Item {
    id: root

    width: 104
    height: picture.height

    CommonAnimateImage {
        id: picture
        objectName: "picture"

        width: 104
        height: sourceSize.width > 0 ? sourceSize.height * width / sourceSize.width : 0
        fillMode: Image.PreserveAspectFit
        suffix: ".apng"
        cacheSource: proViewUrl
    }

    MouseArea {
        objectName: "clickArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onReleased: proViewModel.onPageClicked(proOpenType, proLinkUrl)
    }
}
