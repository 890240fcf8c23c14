import QtQuick 2.12
import "SearchInput.js" as SearchInput

// A rounded one-line search box: at most 29 characters, Enter searches,
// emptying the text clears the search.
Rectangle {
    id: root

    property var proWidth: 352
    property var proHeight: 28
    property var proBkColor: "#FF333439"
    property string emptyDesc: qsTr("搜索任意用户ID")

    // Longer texts are cut to their first maxLength characters.
    readonly property int maxLength: SearchInput.maxLength

    signal search(string text)
    signal clearSearch()

    function clearInput() {
        input.text = ""
    }

    width: proWidth
    height: proHeight
    radius: height / 2
    color: proBkColor

    Image {
        id: searchIcon
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: "qrc:/resource/common/icon_search.png"
    }

    CommonInputCtrl {
        id: input
        objectName: "input"
        anchors.left: searchIcon.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 293
        height: 20
        color: "white"
        font.pixelSize: 14
        wrapMode: TextEdit.NoWrap
        selectionColor: "steelblue"
        selectByMouse: true
        focus: true

        onTextChanged: {
            if (!SearchInput.limit(input) && text.length === 0)
                root.clearSearch()
        }

        Keys.onPressed: {
            if (SearchInput.searchKey(event))
                root.search(text)
        }
    }

    Text {
        objectName: "placeholder"
        anchors.fill: input
        visible: !input.activeFocus && input.text === ""
        text: root.emptyDesc
        color: "#FF747578"
        font.pixelSize: 14
        font.weight: Font.Normal
        verticalAlignment: Text.AlignVCenter
    }

    ImageButton {
        objectName: "clearButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        visible: input.text !== ""
        normalImage: "qrc:/resource/common/icon_deletion.png"
        hoverImage: "qrc:/resource/common/icon_deletion.png"
        // Emptying the text already reports clearSearch, once.
        onClicked: {
            input.text = ""
            input.focus = false
        }
    }
}
