import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The emoji panel's first page: the recently used emojis (one row, never in
// edit mode) over the liked ones (edited with the panel).
Item {
    id: root

    property bool editable: false
    property alias recentEmojiViw: recent
    property alias likeEmojiViw: liked

    width: 384
    height: 234

    Flickable {
        id: flick
        objectName: "likeFlickable"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // One more row of liked emojis for every six beyond the first six.
        contentHeight: root.height + (Math.ceil(liked.count / 6) - 1) * 71

        ScrollBar.vertical: CommonScrollBar {}

        Column {
            x: 16
            width: root.width - 16

            CommonText {
                height: 20
                verticalAlignment: Text.AlignVCenter
                text: qsTr("最近使用")
                color: "#747578"
                font.pixelSize: 14
            }

            Item {
                objectName: "recentBox"
                width: 384
                height: 4 + 71 + 16
                visible: recent.count > 0

                GridView {
                    id: recent
                    y: 4
                    width: 384
                    height: 71
                    clip: true
                    interactive: false
                    cellWidth: 60
                    cellHeight: 71

                    delegate: Emoji {
                        type: 0
                        editable: false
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
            }

            CommonText {
                objectName: "recentEmptyText"
                height: 91
                topPadding: 34
                bottomPadding: 47
                visible: recent.count === 0
                text: qsTr("最近没有使用表情哦")
                color: "#46474B"
                font.pixelSize: 14
            }

            CommonText {
                height: 20
                verticalAlignment: Text.AlignVCenter
                text: qsTr("我喜欢的")
                color: "#747578"
                font.pixelSize: 14
            }

            Grid {
                objectName: "likeGrid"
                columns: 6
                spacing: 0
                visible: liked.count > 0

                Repeater {
                    id: liked

                    delegate: Emoji {
                        type: 0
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
            }

            CommonText {
                objectName: "likeEmptyText"
                height: 91
                topPadding: 24
                visible: liked.count === 0
                text: qsTr("右键表情即可添加至我喜欢的表情中")
                color: "#46474B"
                font.pixelSize: 14
            }
        }
    }
}
