import QtQuick 2.12
import "../../Common"
import "../../Common/SearchInput.js" as SearchInput

// The game team window's search of the room's online users by nickname.
// Enter searches with the whole text; `reset` empties it and reports the
// search cleared.
Rectangle {
    id: root

    signal search(var text)
    signal clearSearch()

    function reset() {
        input.text = ""
        input.focus = false
        clearSearch()
    }

    width: 274
    height: 36
    radius: 18
    color: "#66393A3F"

    Image {
        id: searchIcon
        x: 11
        y: 10
        source: "qrc:/resource/common/icon_search.png"
    }

    CommonInputCtrl {
        id: input
        objectName: "input"
        anchors.left: searchIcon.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 240
        height: 20
        color: "white"
        font.pixelSize: 14
        wrapMode: TextEdit.NoWrap
        selectionColor: "steelblue"
        selectByMouse: true
        focus: false

        onTextChanged: SearchInput.limit(input)

        Keys.onPressed: {
            if (SearchInput.searchKey(event))
                root.search(text)
        }
    }

    CommonText {
        objectName: "placeholder"
        anchors.fill: input
        visible: !input.activeFocus && input.text === ""
        text: qsTr("输入昵称搜索房间在线用户")
        color: "#FFA2A3A5"
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
    }

    ImageButton {
        objectName: "clearButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 10
        width: 14
        height: 14
        visible: input.text !== ""
        normalImage: "qrc:/resource/common/icon_deletion.png"
        onClicked: root.reset()
    }
}
