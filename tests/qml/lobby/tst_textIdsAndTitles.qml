import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/ChatRoomPage"
import "qrc:/qml/MainSpace"

// Tab ids handed over as text, and a live-search title too long for its row.
Item {
    id: scene
    width: 800
    height: 400

    ListModel {
        id: textTabs

        property int currentIndex: 0

        signal tabClicked(var tabId)

        ListElement { tabId: "7"; tabName: "收藏"; tabShowName: "" }
        ListElement { tabId: "3"; tabName: "热门"; tabShowName: "" }
        ListElement { tabId: "9"; tabName: "交友"; tabShowName: "" }
    }

    Component { id: tabBar; RoomListTabBar { width: 600; model: textTabs } }
    Component { id: resultRow; SearchResultItem { width: 260; height: 56; itemType: 0 } }
    Component { id: plainTitle; Text { font.pixelSize: 14; textFormat: Text.PlainText } }

    TestCase {
        name: "TextIdsAndTitles"
        when: windowShown

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        // needHide keeps the tab whose id equals notHideId, ids as text or not.
        function test_needHideWithTextIds_data() {
            return [
                { tag: "number against text", notHideId: 3, visible: [false, true, false] },
                { tag: "another", notHideId: 9, visible: [false, false, true] },
                { tag: "none matches", notHideId: 5, visible: [false, false, false] }
            ]
        }

        function test_needHideWithTextIds(data) {
            var bar = createTemporaryObject(tabBar, scene, { needHide: true, notHideId: data.notHideId })
            for (var i = 0; i < 3; ++i)
                compare(child(bar, "tab" + i).visible, data.visible[i], "tab " + i)
        }

        // The title is cut at the right and keeps the service's highlight as
        // markup, not as text.
        function test_longTitleElidesKeepingHighlight_data() {
            return [
                { tag: "long", words: "深夜电台的故事与歌声一直陪伴你到天亮的地方", cut: true },
                { tag: "short", words: "深夜", cut: false },
                { tag: "escaped markup characters", words: "深夜 <b>&\"电台\"", cut: false,
                  escaped: "深夜 &lt;b&gt;&amp;&quot;电台&quot;" }
            ]
        }

        function test_longTitleElidesKeepingHighlight(data) {
            var rest = data.escaped ? data.escaped.substring(2) : data.words.substring(2)
            var title = "<font color=\"#16AEF0\">" + data.words.substring(0, 2) + "</font>" + rest
            var row = createTemporaryObject(resultRow, scene, { title: title })
            var text = child(row, "titleText")
            compare(text.width, 260 - 16 - 36 - 8 - 16)
            compare(text.truncated, data.cut)
            compare(text.clip, true)
            compare(text.elide, Text.ElideRight)
            // Shown as the words alone: the markup is read, not printed.
            var plain = createTemporaryObject(plainTitle, scene, { text: data.words })
            compare(text.implicitWidth, plain.implicitWidth)
        }
    }
}
