import QtQuick 2.12
import "../../Common"

// One emoji of the emoji panel. A locked emoji explains or sells itself; an
// unlocked one is sent (and the panel closes), or in edit mode checked for
// adding to or removing from the liked emojis; a right click on an unlocked
// emoji opens the model's context menu.
CommonButton {
    id: root

    // Edit mode of the panel's liked emojis.
    property bool editable: false
    // Checked in edit mode.
    property bool proChecked: false
    // 0 on the first page (recent and liked emojis), 1 on a tab page.
    property int type: 0

    // The row's roles, set by the page.
    property var proId
    property var proName
    property var proImgUrl
    property var proGifUrl
    property var proTabId
    property var proIsActive
    property var proIsLike
    property var proUnlockType
    property var proUnlockDesc
    property var proEmojiPrice
    property var proTimeSpan
    property var proResultType

    // Bought while the panel shows it: unlocked before the model's rows follow.
    property bool bought: false
    readonly property bool locked: !proIsActive && !bought
    // The check state has been set (by a click, an edit-mode change or the
    // model); until then hovering an unchecked cell previews the check mark.
    property bool checkSet: false

    function setChecked(checked) {
        proChecked = checked
        checkSet = true
    }

    function isFree() {
        return Number(root.proEmojiPrice) === 0
    }

    function toast() {
        emojiModel.showToast(root.proUnlockDesc)
    }

    function buy() {
        emojiModel.buyEmoji(root.proId, root.proName, root.proEmojiPrice, root.proTimeSpan)
    }

    function unlockClicked() {
        switch (Number(root.proUnlockType)) {
        case 1:
            if (isFree()) {
                toast()
                return
            }
            break
        case 2:
        case 3:
            if (isFree())
                toast()
            else
                buy()
            return
        case 4:
            toast()
            return
        case 5:
            nobleLogicHandler.noblePopup.requestPopup(4)
            return
        case 10:
        case 20:
            emojiModel.gotoGetEmoji(root.proId)
            return
        }
        // Any other way of unlocking, and a priced emoji of type 1: explain, then sell.
        toast()
        buy()
    }

    function handleClick(button, globalPoint) {
        if (root.locked) {
            unlockClicked()
            return
        }
        if (button === Qt.RightButton) {
            emojiModel.onEmojiRightClicked(root.proIsLike, root.proId, root.proName, globalPoint.x, globalPoint.y)
            return
        }
        if (root.editable) {
            if (root.proChecked) {
                setChecked(false)
                emojiModel.eraseCheckedEmoji(root.proId, root.type)
            } else {
                setChecked(true)
                emojiModel.insertCheckedEmoji(root.proId, root.type)
            }
            return
        }
        emojiModel.emojiClicked(root.proId, root.proGifUrl, root.proTabId)
        // The panel that holds the cell (the emoji bar's root).
        main.close()
    }

    // Entering edit mode on a tab page starts with the liked emojis checked;
    // leaving it unchecks the first page and leaves a tab page's liked ones checked.
    function applyEditMode() {
        if (root.editable) {
            if (root.type === 1 && root.proIsLike)
                setChecked(true)
        } else {
            setChecked(root.type === 1 && !!root.proIsLike)
        }
    }

    width: 60
    height: 71
    padding: 0

    onEditableChanged: applyEditMode()
    Component.onCompleted: {
        if (root.editable)
            applyEditMode()
    }
    onClicked: handleClick(Qt.LeftButton)

    background: Rectangle {
        radius: 4
        color: root.hovered || root.down ? "#0FFFFFFF" : "transparent"
    }

    contentItem: Item {
    }

    Connections {
        target: emojiModel
        function onSigBuySuccess(buyId) {
            if (String(buyId) === String(root.proId))
                root.bought = true
        }
        function onSigEmojiOverflow(emojiId) {
            if (String(emojiId) === String(root.proId))
                root.setChecked(false)
        }
    }

    CommonImage {
        id: picture
        objectName: "emojiPicture"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 48
        cacheSource: root.proImgUrl ? root.proImgUrl : ""
        opacity: root.locked ? 0.2 : root.editable ? (root.proChecked ? 1 : 0.6) : 1
    }

    CommonText {
        objectName: "emojiName"
        anchors.top: picture.bottom
        anchors.topMargin: 4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 12
        text: root.proName !== undefined ? root.proName : ""
        color: root.locked ? "#747578" : root.editable ? (root.proChecked ? "#E8E8E9" : "#747578") : "#FFE8E8E9"
    }

    Image {
        objectName: "lockMark"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 12
        anchors.bottomMargin: 33
        visible: root.locked
        source: root.hovered ? "qrc:/resource/chatroom/emoji/icon_lockstitch_hover.png"
                             : "qrc:/resource/chatroom/emoji/icon_lockstitch_nor.png"
    }

    Image {
        objectName: "checkMark"
        anchors.left: parent.left
        anchors.leftMargin: 42
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 53
        width: 24
        height: 24
        visible: root.editable
        source: root.proChecked || (!root.checkSet && (root.hovered || root.down))
                ? "qrc:/resource/chatroom/emoji/icon_check_checked_hover.png"
                : "qrc:/resource/chatroom/emoji/icon_check_checked_dis.png"
    }

    // The right button: the context menu of an unlocked emoji, the unlock
    // handling of a locked one. The left button stays with the button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: root.handleClick(Qt.RightButton, root.mapToGlobal(mouse.x, mouse.y))
    }
}
