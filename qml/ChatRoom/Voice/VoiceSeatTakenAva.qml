import QtQuick 2.12
import "../../Common"

// A seat on the pushing page: who sits there and whether the host holds them
// for the boss. A click on an occupied seat asks to toggle the hold; the
// model keeps the state and the cell only mirrors it.
Item {
    id: root

    property string proUid
    property string proHvlNo
    property bool protaken: false
    property string proava
    property string pronick

    // The cell's values, with the hold asked for (the opposite of the current one).
    signal clicked(var pAva, var pNick, var pHvlNo, var pUid, var pTaken)

    function isEmpty(pStr) {
        return pStr === undefined || pStr === null || pStr === ""
    }

    // Seats without a talent come with no uid; "undefined" is what an unset
    // uid becomes on its way through a string.
    readonly property bool emptySeat: isEmpty(proUid) || proUid === "undefined"

    width: 79
    height: 70

    AnimationAvaItem {
        id: avatar
        objectName: "seatAvatar"

        x: 16
        width: 48
        height: 48
        avaImageSource: root.isEmpty(root.proava) ? "qrc:/resource/seat/empty_seat_r54.png" : root.proava

        Rectangle {
            objectName: "takenVeil"

            anchors.fill: parent
            radius: width / 2
            color: "#B3000000"
            visible: root.protaken

            PlainText {
                anchors.centerIn: parent
                text: qsTr("已暂留")
                color: "white"
                font.pixelSize: 12
            }
        }

        Image {
            objectName: "takenBadge"

            x: 34
            y: 34
            visible: !root.emptySeat
            source: root.protaken ? "qrc:/resource/chatroom/order/be_taken_icon.png"
                                  : "qrc:/resource/chatroom/order/be_untaken_icon.png"
        }
    }

    PlainText {
        objectName: "seatNick"

        y: 52
        width: Math.min(implicitWidth, 79)
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.isEmpty(root.pronick) ? qsTr("等待上麦") : root.pronick
        color: root.isEmpty(root.pronick) ? "#FF747578" : "#FFE8E8E9"
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    MouseArea {
        objectName: "seatArea"

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (!root.emptySeat)
                root.clicked(root.proava, root.pronick, root.proHvlNo, root.proUid, !root.protaken)
        }
    }
}
