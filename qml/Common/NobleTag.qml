import QtQuick 2.12

// The noble badge: the cached icon 24 high; a super noble's rank badge lies
// under and right of it. Hidden without an icon, so a row of tags closes up.
Item {
    id: root

    property string url
    property int rank: 0
    property bool isSuper: false

    height: 24
    width: isSuper ? icon.width / 2 + badge.width : icon.width
    visible: url !== ""

    Rectangle {
        id: badge
        objectName: "rankBadge"
        x: icon.width / 2
        y: icon.height - 3 - height
        width: rankText.width + icon.width / 2 + 3
        height: 16
        radius: 3
        color: "#FFFEE770"
        visible: root.isSuper

        Text {
            id: rankText
            objectName: "rankText"
            x: icon.width / 2
            anchors.verticalCenter: parent.verticalCenter
            text: "No." + root.rank
            color: "#FFD17C15"
            font.family: "DIN Alternate "
            font.pixelSize: 11
        }
    }

    // Drawn over the badge's left part.
    CommonImage {
        id: icon
        height: 24
        width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
        fillMode: Image.PreserveAspectFit
        // The width follows the icon, so no resized copy can be asked for.
        imageCrop: false
        cacheSource: root.url
    }
}
