import QtQuick 2.12
import "../../Common"

// A one-line notice of a song order (`itemData.type` 0 to 5): who ordered
// what for whom, then a link to the waiting list or to a private chat. Names
// open the person's user card.
Item {
    id: root

    readonly property int type: itemData.type === undefined ? -1 : Number(itemData.type)

    // The first line's segments by type: fixed words ("word"), values
    // ("value") and names ("boss" or "singer", which open a user card).
    function segments(type) {
        var boss = { kind: "boss", text: itemData.bossName || "" }
        var singer = { kind: "singer", text: itemData.singerName || "" }
        var song = { kind: "value", text: itemData.songContent || "" }
        function word(text) { return { kind: "word", text: text } }
        switch (type) {
        case 0: return [boss, word(qsTr("点歌")), song, word(qsTr("，演唱者")), singer]
        case 1: return [word(qsTr("你点的歌曲")), song, word(qsTr("即将开唱，演唱者")), singer]
        case 2: return [word(qsTr("请准备演唱歌曲")), song, word(qsTr("，点歌人")), boss]
        case 3: return [word(qsTr("歌手")), singer, word(qsTr("未唱完歌曲")), song, word(qsTr("，可以私聊歌手继续演唱"))]
        case 4: return [word(qsTr("歌手")), singer, word(qsTr("还有")), song, word(qsTr("，可以私聊歌手继续演唱"))]
        case 5: return [word(qsTr("还有歌曲未唱完，主动私聊老板")), boss, word(qsTr("继续演唱 "))]
        }
        return []
    }

    function linkText(type) {
        if (type <= 2)
            return qsTr("查看待唱名单")
        return type === 5 ? qsTr("私聊老板") : qsTr("私聊歌手")
    }

    function runLink(type) {
        if (type <= 2)
            itemData.switchMicOrder()
        else if (type === 5)
            itemData.chatToBoss(itemData.bossUid, itemData.bossAccid, itemData.bossName, itemData.bossAvatar)
        else
            itemData.chatToBoss(itemData.singerUid, itemData.singerAccid, itemData.singerName, itemData.singerAvatar)
    }

    width: proMaxWidth
    height: 48

    Loader {
        objectName: "layout"
        anchors.fill: parent
        active: root.type >= 0 && root.type <= 5
        sourceComponent: Column {
            clip: true

            Row {
                objectName: "firstLine"
                height: 22

                Repeater {
                    model: root.segments(root.type)

                    PlainText {
                        objectName: "segment_" + modelData.kind
                        height: 22
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.text
                        color: modelData.kind === "word" ? "#FF16AEF0" : "#E6FFFFFF"
                        font.pixelSize: 16

                        MouseArea {
                            anchors.fill: parent
                            enabled: modelData.kind === "boss" || modelData.kind === "singer"
                            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: itemData.switchUserCard(modelData.kind === "boss" ? itemData.bossUid
                                                                                        : itemData.singerUid)
                        }
                    }
                }
            }

            Item {
                width: linkRow.width
                height: 22

                Row {
                    id: linkRow
                    height: 22

                    PlainText {
                        objectName: "linkText"
                        height: 22
                        verticalAlignment: Text.AlignVCenter
                        text: root.linkText(root.type)
                        color: "#FF16AEF0"
                        font.pixelSize: 16
                    }

                    Image {
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/main/icon_navigation_return_hover.png"
                    }
                }

                MouseArea {
                    objectName: "link"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.runLink(root.type)
                }
            }
        }
    }
}
