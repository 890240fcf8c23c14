import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// An evidence picture of a complaint in large: 489 px wide, scrolled when it
// is higher than the window. Created once by its owner and reused for every
// picture it shows.
Window {
    id: mainWindow

    property string localSource: ""

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 708
    height: 535
    color: "#FF292A2F"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    TitleBar {
        id: titleBar
        width: parent.width
        height: 44
        title: qsTr("图片展示")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: mainWindow

        CommonButton {
            objectName: "closeButton"
            x: parent.width - 36
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: mainWindow.close()
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Flickable {
        id: scroller
        objectName: "pictureScroller"
        x: 110
        y: 45
        width: 489
        height: mainWindow.height - 45
        clip: true
        contentWidth: width
        contentHeight: picture.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            width: 6
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        CommonImage {
            id: picture
            objectName: "picture"
            width: 489
            // As high as the picture's aspect asks at this width.
            height: implicitWidth > 0 ? Math.round(width * implicitHeight / implicitWidth) : 0
            fillMode: Image.PreserveAspectFit
            imageCrop: false
            cacheSource: mainWindow.localSource
        }
    }
}
