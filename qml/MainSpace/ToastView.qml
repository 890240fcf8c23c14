import QtQuick 2.12
import QtQuick.Window 2.12
import QtGraphicalEffects 1.12
import "../Common"

// The toast: a small on-top window centred on the main window that input
// passes through. Each `showToast` shows it at full opacity for a second,
// then it fades out and hides.
Window {
    id: root

    // What the toast shows (`title` is the window's own, hence the prefix).
    property string toastContent
    property string toastTitle
    property int toastType: 0

    readonly property bool hasTitle: toastTitle !== ""

    function showToast(text, title, type) {
        fadeOut.stop()
        toastContent = text
        toastTitle = title
        toastType = type
        toast.opacity = 1
        holdTimer.restart()
        show()
    }

    // The widest a title or content line may be.
    function lineWidth(textWidth) {
        return Math.min(textWidth + 10, 220) + 3
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
    color: "transparent"
    width: toast.width
    height: toast.height
    x: mainWindow.x + (mainWindow.width - width) / 2
    y: mainWindow.y + (mainWindow.height - height) / 2

    Connections {
        target: QmlSignalManager
        function onShowToast(text, title, type) {
            root.showToast(text, title, type)
        }
    }

    Timer {
        id: holdTimer
        interval: 1000
        onTriggered: fadeOut.start()
    }

    NumberAnimation {
        id: fadeOut
        target: toast
        property: "opacity"
        to: 0
        duration: 500
        onFinished: root.hide()
    }

    Item {
        id: toast
        objectName: "toast"
        width: column.width + 2 * (root.hasTitle ? 32 : 20)
        height: column.height + 2 * (root.hasTitle ? 32 : 16)

        DropShadow {
            anchors.fill: box
            source: box
            color: "#63000000"
            samples: 25
            radius: 12
            horizontalOffset: 0
            verticalOffset: 0
        }

        Rectangle {
            id: box
            anchors.fill: parent
            radius: 2
            color: root.hasTitle ? "#292A2F" : "#F2000000"
        }

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 16

            Row {
                objectName: "titleRow"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                visible: root.hasTitle

                Image {
                    objectName: "titleIcon"
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    source: root.toastType === 0 ? "qrc:/resource/common/icon_toast_point.png"
                          : root.toastType === 1 ? "qrc:/resource/common/icon_toast_success.png"
                                            : "qrc:/resource/common/icon_toast_error.png"
                }

                PlainText {
                    objectName: "titleText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.lineWidth(implicitWidth)
                    text: root.toastTitle
                    color: "white"
                    font.bold: true
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                }
            }

            PlainText {
                objectName: "contentText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.lineWidth(implicitWidth)
                text: root.toastContent
                color: root.hasTitle ? "#A2A3A5" : "#E8E8E9"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
            }
        }
    }
}
