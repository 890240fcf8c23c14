import QtQuick 2.12
import "../../Common"

// One seat of the owner's "add to the queue" grid: the sitting user's avatar
// with an add button while hovered, or an empty disc. Reads the row of
// singOrderSeatModel it stands for.
MouseArea {
    id: root

    property bool avalid: false
    property string uid: ""
    property string avartar: ""
    property bool crop: true
    property var seatType: 0
    property string seatAvatar: ""
    property string seatAvatarHover: ""
    readonly property bool hovered: containsMouse || addButton.hovered

    width: 58
    height: 52
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    cursorShape: avalid ? Qt.PointingHandCursor : Qt.ArrowCursor

    AvaItem {
        objectName: "seatAvatar"
        width: 52
        height: 52
        visible: root.avalid
        imageCrop: root.crop
        avaImageSource: root.avartar
    }

    Rectangle {
        objectName: "hoverDisc"
        width: 52
        height: 52
        radius: 26
        color: "#80000000"
        visible: root.avalid && root.hovered
    }

    CommonButton {
        id: addButton
        objectName: "addButton"

        x: 12
        y: 12
        width: 28
        height: 28
        visible: root.avalid && root.hovered
        backImageNormal: "qrc:/resource/chatroom/micOrder/icon_micorder_add.png"
        onClicked: singOrderModel.onAddToSingList(root.uid, root.seatType)

        CommonToolTip {
            btnName: addButton
            text: qsTr("添加麦序")
        }
    }

    Rectangle {
        objectName: "emptySeat"
        width: 52
        height: 52
        radius: 26
        color: "#FF47484D"
        visible: !root.avalid

        CommonText {
            anchors.centerIn: parent
            text: qsTr("无")
            color: "#99747578"
            font.pixelSize: 12
        }
    }

    Image {
        objectName: "seatLabel"
        x: 26
        width: 32
        height: 16
        source: root.hovered ? root.seatAvatarHover : root.seatAvatar
    }
}
