import QtQuick 2.12
import QtQuick.Controls 2.12

// A drop-down box with an arrow on its top or bottom edge pointing at its opener.
Popup {
    id: root

    enum ArrowPos {
        Top = 0,
        Bottom = 1
    }

    property int arrowPos: ArrowPopup.Top
    readonly property bool isArrowPosTop: arrowPos === ArrowPopup.Top
    property int contentTopMargin: 4
    property int contentBottomMargin: 4

    padding: 0
    topPadding: contentTopMargin + (isArrowPosTop ? upArrow.height : 0)
    bottomPadding: contentBottomMargin + (isArrowPosTop ? 0 : downArrow.height)
    // Grows out of the edge that carries the arrow.
    transformOrigin: isArrowPosTop ? Item.Top : Item.Bottom

    // The box takes the popup's size and gives none of its own: a background
    // that reported its height back would keep the largest height it ever had.
    background: Item {
        Image {
            id: upArrow
            objectName: "upArrow"
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/common/pic_box_arrow_up.png"
            visible: root.isArrowPosTop
        }

        Rectangle {
            y: root.isArrowPosTop ? upArrow.height : 0
            width: parent.width
            height: parent.height - (root.isArrowPosTop ? upArrow.height : downArrow.height)
            color: "#FF292A2F"
        }

        Image {
            id: downArrow
            objectName: "downArrow"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            source: "qrc:/resource/common/pic_box_arrow_down.png"
            visible: !root.isArrowPosTop
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutQuart }
        NumberAnimation { property: "scale"; from: 0; to: 1; duration: 150; easing.type: Easing.OutQuart }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150; easing.type: Easing.InQuart }
        NumberAnimation { property: "scale"; from: 1; to: 0; duration: 150; easing.type: Easing.InQuart }
    }
}
