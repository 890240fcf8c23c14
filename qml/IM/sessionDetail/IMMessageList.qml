import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// A session's messages, one item view per message type. Asks the model for
// older messages when the first row reaches the top, and tells the model
// whether the list sits at its bottom.
ListView {
    id: list

    property bool isBottom: true
    property bool isTop: false

    // The item view of a message type, and whether it stands centred rather
    // than on its sender's side.
    readonly property var itemViews: ({
        1: "TimeHintItem", 2: "TextItem", 3: "WarningItem", 5: "IMStickerMsg", 6: "IMImageMsg",
        7: "AudioItem", 8: "IMGift", 9: "IMPersonCard", 10: "IMRoomCard", 11: "IMActivityShare",
        12: "CommonNoticeItem", 13: "IMAppOnly", 14: "IMDubNotice", 15: "OrderDispatchItem",
        16: "OrderRedirectPersonRoom", 17: "CommonCardItem", 18: "IMOrderSongCard"
    })

    function itemSource(msgType) {
        var view = itemViews.hasOwnProperty(msgType) ? itemViews[msgType] : "TextItem"
        return "qrc:/qml/IM/sessionDetail/IMMessgeItem/" + view + ".qml"
    }

    function isCentred(msgType) {
        return msgType === 1 || msgType === 3
    }

    function updateEdges() {
        isBottom = itemAt(0, contentY + height) === null && itemAt(0, contentY + height + 20) === null
        isTop = indexAt(0, contentY) === 0
    }

    clip: true
    spacing: 20

    ScrollBar.vertical: CommonScrollBar {
        scrollWidth: 6
    }

    // A full-width row holding the item 16 px in from either side. The row
    // takes the item's height at once: the list places its rows, and finds
    // its end, by their heights.
    delegate: Item {
        width: list.width
        height: itemLoader.height

        // A row the list lets go of (scrolled away, or the list itself going)
        // loses its context at once but lives on until its deletion; its
        // item may still be building meanwhile, and would finish into the
        // dead context. The row drops the item while the context still holds.
        Component.onDestruction: itemLoader.active = false

        Loader {
            id: itemLoader

            // Read by name by the item views.
            property int maxWidth: list.width

            x: list.isCentred(MsgType) ? (parent.width - width) / 2
                                       : (MsgModel.selfMsg ? parent.width - 16 - width : 16)
            source: list.itemSource(MsgType)
        }
    }

    onContentYChanged: updateEdges()
    onIsTopChanged: {
        if (isTop)
            model.loadMoreMessage()
    }
    onIsBottomChanged: model.isBottom = isBottom

    // The list starts out at its bottom, where isBottom says it is, and stays
    // there while its rows settle their sizes (row positions are estimates
    // until the rows exist; pictures load later). Positioned once the view has
    // laid itself out, not from inside its layout.
    Component.onCompleted: Qt.callLater(list.positionViewAtEnd)
    onContentHeightChanged: {
        if (isBottom)
            Qt.callLater(list.positionViewAtEnd)
    }

    Connections {
        target: list.model ? list.model : null
        function onSigScrollToBottom() {
            list.isBottom = true
            list.positionViewAtEnd()
        }
    }
}
