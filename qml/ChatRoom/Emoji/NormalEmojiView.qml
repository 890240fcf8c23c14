import QtQuick 2.12
import "../../Common"

// One emoji tab's page: its emojis in a grid, or a note while it has none.
Item {
    id: root

    property int tabId
    property bool editable: false
    property alias normalEmojiViw: grid

    height: 234

    GridView {
        id: grid
        anchors.fill: parent
        // Content margins, inside the clip: the check mark stands 6 above its cell.
        leftMargin: 12
        rightMargin: 12
        topMargin: 6
        clip: true
        cellWidth: 60
        cellHeight: 71
        boundsBehavior: Flickable.StopAtBounds

        delegate: Emoji {
            type: 1
            editable: root.editable
            proId: model.id
            proName: model.name
            proImgUrl: model.imgUrl
            proGifUrl: model.gifUrl
            proTabId: model.tabId
            proIsActive: model.isActive
            proIsLike: model.isLike
            proUnlockType: model.unlockType
            proUnlockDesc: model.unlockDesc
            proEmojiPrice: model.emojiPrice
            proTimeSpan: model.timeSpan
            proResultType: model.resultType
        }
    }

    CommonText {
        objectName: "emptyText"
        y: 105
        anchors.horizontalCenter: parent.horizontalCenter
        visible: grid.count === 0
        text: qsTr("空空如也")
        color: "#46474B"
        font.pixelSize: 14
        font.family: "Alibaba PuHuiTi M"
    }
}
