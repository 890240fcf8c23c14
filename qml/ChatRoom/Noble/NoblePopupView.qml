import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The noble pop-up: invites the user to open or renew a noble rank. It shows
// when the noble logic sets `noblePopup.visible` and gives the flag back when
// it goes away (closed, clicked outside, or hidden with the room), so the
// next request shows it again.
BaseWindow {
    id: root

    // The item the pop-up centres on.
    property var parentWin
    property bool isOverdue: nobleLogicHandler.noblePopup.overdue

    function showAndActive() {
        // No transient parent: a transient child counts as active while its
        // parent is, so a click on the room would never close the pop-up.
        // (Qt gives one to a window declared in an item once the item is in
        // a window, so it is taken back here.) It stays on top instead, and
        // goes away as soon as it loses activation.
        transientParent = null
        show()
        requestActivate()
    }

    function placeOnParent() {
        // The height follows the content: settle it before centring.
        content.forceLayout()
        if (!parentWin)
            return
        var centre = parentWin.mapToGlobal(parentWin.width / 2, parentWin.height / 2)
        x = Math.round(centre.x - width / 2)
        y = Math.round(centre.y - height / 2)
    }

    function closeWindow() {
        close()
        nobleLogicHandler.noblePopup.visible = false
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    width: 270
    height: content.height

    onActiveChanged: {
        if (!active && visible)
            closeWindow()
    }
    onVisibleChanged: {
        if (!visible && nobleLogicHandler.noblePopup.visible)
            nobleLogicHandler.noblePopup.visible = false
    }

    Connections {
        target: nobleLogicHandler.noblePopup
        function onVisibleChanged() {
            if (!nobleLogicHandler.noblePopup.visible)
                return
            root.placeOnParent()
            root.showAndActive()
        }
    }

    BorderImage {
        objectName: "background"
        anchors.fill: parent
        cache: false
        source: "qrc:/resource/chatroom/noble/background.png"
        border.top: 20
        border.bottom: 20
    }

    // Dragging anywhere moves the pop-up; the controls lie above it.
    TitleBar {
        anchors.fill: parent
        bkColor: "transparent"
        targetWindow: root
    }

    Image {
        objectName: "overdueMark"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resource/chatroom/noble/overdue.png"
        visible: root.isOverdue
    }

    // The column's items carry their top margins as spacers.
    Column {
        id: content
        objectName: "content"
        width: parent.width

        Item {
            width: 1
            height: root.isOverdue ? 8 : 22
        }

        CommonImage {
            objectName: "nobleImage"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 124
            width: sourceSize.height > 0 ? sourceSize.width * 124 / sourceSize.height : 124
            fillMode: Image.PreserveAspectFit
            imageCrop: false
            cacheSource: nobleLogicHandler.noblePopup.nobleImage
        }

        Item {
            width: 1
            height: 16
        }

        PlainText {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: nobleLogicHandler.noblePopup.title
            color: "#FFFFD3B8"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        Item {
            width: 1
            height: 4
            visible: !root.isOverdue
        }

        Row {
            objectName: "descLine"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.isOverdue
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 1
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00F9D3BE" }
                    GradientStop { position: 1; color: "#4DF2BEA0" }
                }
            }

            PlainText {
                objectName: "descTitle"
                text: nobleLogicHandler.noblePopup.descTitle
                color: "#99FFD3B8"
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 12
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 1
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#4DF2BEA0" }
                    GradientStop { position: 1; color: "#00F9D3BE" }
                }
            }
        }

        Item {
            width: 1
            height: 8
        }

        PlainText {
            objectName: "subTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: nobleLogicHandler.noblePopup.subTitle
            color: "#CCFFD3B8"
            font.pixelSize: 14
        }

        Item {
            width: 1
            height: 20
        }

        Button2 {
            objectName: "nobleButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 114
            height: 32
            radius: 16
            borderWidth: 0
            gradients: ["#FFFFE7DA", "#FFF2BEA0"]
            normalTextColor: "#FF342729"
            font.pixelSize: 14
            text: root.isOverdue ? qsTr("续费贵族") : qsTr("开通贵族")
            onClicked: nobleLogicHandler.noblePopup.onBtnClicked()
        }

        Item {
            width: 1
            height: 24
        }
    }

    CommonButton {
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 3
        anchors.rightMargin: 3
        width: 28
        height: 28
        backImageNormal: "qrc:/resource/chatroom/noble/close.png"
        onClicked: root.closeWindow()
    }
}
