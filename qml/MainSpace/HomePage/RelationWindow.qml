import QtQuick 2.12
import QtTorvel.Window 1.0
import "../../Common"
import "../../Common/FrameLayout.js" as FrameLayout

// The frame of the relation windows: a top-level frameless window whose title
// row (a TitleBar, the window's drag area) shows the title in normal weight
// with the close button 364 px in, over the user's `client`. Unlike the
// dialog frame, the button keeps its place whatever the window's width.
FramelessWindow {
    id: root

    property string backColor: "#FF292A2F"
    property string windowTitle: ""
    property int titleBarHeight: 44
    property Item client

    // Only the close button emits it; closing by other means does not.
    signal closed()

    function showAndActive() {
        show()
        reqActive()
    }

    title: windowTitle
    titleBar: titleRow

    onClientChanged: FrameLayout.place(client, clientArea, true)
    Component.onCompleted: FrameLayout.place(client, clientArea, true)

    // Sized by the window itself: the content item only follows once shown.
    Rectangle {
        width: root.width
        height: root.height
        color: root.backColor
        clip: true

        TitleBar {
            id: titleRow
            objectName: "titleBar"

            height: root.titleBarHeight
            title: root.windowTitle
            titleFont: 14
            fontWeight: Font.Normal
            titleTextColor: "#FFA2A3A5"
            bkColor: "transparent"
            targetWindow: root

            CommonButton {
                objectName: "closeButton"
                x: 364
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
                backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
                onClicked: {
                    root.close()
                    root.closed()
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                anchors.bottom: parent.bottom
                color: "#0DFFFFFF"
            }
        }

        Item {
            id: clientArea
            objectName: "clientArea"
            y: root.titleBarHeight
            width: parent.width
            height: parent.height - root.titleBarHeight
        }
    }
}
