import QtQuick 2.12
import QtQuick.Window 2.12
import QtGraphicalEffects 1.12
import "../../Common"

// Chooses the talent identity of a new order among those `createPurcharse`
// offers; a choice closes it.
Window {
    id: root

    // name: the identity's name; id: its id.
    signal cateClicked(var name, var id)

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 184
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#FF292A2F"

    Rectangle {
        id: panel
        anchors.fill: parent
        color: "#FF292A2F"
    }

    DropShadow {
        anchors.fill: panel
        source: panel
        radius: 8
        samples: 25
        horizontalOffset: 2
        verticalOffset: 2
        color: "#33000000"
    }

    TitleBar {
        id: titleBar
        height: 44
        title: qsTr("请选择达人身份")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Medium
        targetWindow: root

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: root.close()
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    GridView {
        objectName: "cateGrid"
        x: 16
        y: titleBar.height + 1 + 16
        width: root.width - 32
        height: root.height - 69
        clip: true
        cellWidth: 94
        cellHeight: 36
        boundsBehavior: Flickable.StopAtBounds
        model: createPurcharse

        delegate: Item {
            width: 94
            height: 36

            Button2 {
                objectName: "cate" + index
                width: 86
                height: 28
                radius: 2
                borderWidth: 0
                text: model.catename
                font.pixelSize: 14
                font.weight: Font.Medium
                normalTextColor: "#FFE8E8E9"
                normalBackgroundColor: "#0DFFFFFF"
                hoverBackgroundColor: "#CC16AEF0"
                onClicked: {
                    root.cateClicked(model.catename, model.cateid)
                    root.close()
                }
            }
        }
    }
}
