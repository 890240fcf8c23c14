import QtQuick 2.12
import QtTorvel.Window 1.0
import "FrameLayout.js" as FrameLayout

// A top-level frameless dialog window: a title row (its drag area) with a
// close button over the user's `client`.
FramelessWindow {
    id: root

    property string backColor: "#FF292A2F"
    property string titleBarColor: "transparent"
    property string windowTitle: qsTr("这是窗口")
    property string titlebarTextColor: "#FFA2A3A5"
    property int titleBarHeight: 40
    // Free for users: the frame itself never reads it.
    property bool firstShow: true
    property bool cuttingLineVisible: true
    property string closeBtnIcon: "qrc:/resource/common/icon_topbar_close.png"
    property string closeBtnIconHovered: "qrc:/resource/common/icon_topbar_close_hover.png"
    property Item client
    property Item background
    property bool autoSizeByClient: false

    // Only the close button emits it; closing by other means does not.
    signal closed()

    function showAndActive() {
        show()
        reqActive()
    }

    width: autoSizeByClient && client ? client.width : 400
    height: autoSizeByClient && client ? client.height + titleBarHeight : 500
    title: windowTitle
    titleBar: titleRow

    onClientChanged: FrameLayout.place(client, clientArea, !autoSizeByClient)
    onAutoSizeByClientChanged: FrameLayout.place(client, clientArea, !autoSizeByClient)
    onBackgroundChanged: FrameLayout.place(background, backgroundArea, true)
    Component.onCompleted: {
        FrameLayout.place(background, backgroundArea, true)
        FrameLayout.place(client, clientArea, !autoSizeByClient)
    }

    // Sized by the window itself: the content item only follows once shown.
    Rectangle {
        width: root.width
        height: root.height
        color: root.backColor
        clip: true

        Item {
            id: backgroundArea
            anchors.fill: parent
        }

        Rectangle {
            id: titleRow
            width: parent.width
            height: root.titleBarHeight
            color: root.titleBarColor

            CommonText {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.windowTitle
                color: root.titlebarTextColor
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 14
                font.bold: true
            }

            CommonButton {
                objectName: "closeButton"
                width: 28
                height: 28
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                backImageNormal: root.closeBtnIcon
                backImageHover: root.closeBtnIconHovered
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
                visible: root.cuttingLineVisible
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
