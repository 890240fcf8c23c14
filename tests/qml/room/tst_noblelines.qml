import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The aircraft's noble banner: its height and the pieces of its line for a
// whole or short banner, a super noble, a noble without a room, in this room
// or another.
TestCase {
    id: testCase

    name: "NobleLines"
    when: windowShown

    Component {
        id: bannerMaker

        NobleAircraft {
        }
    }

    property var saved: ({})
    readonly property var members: ["isWholeNoble", "isSuperNoble", "isCurrentRoom", "canJump", "fromNickName",
                                    "roomTitle", "roomId", "actionDesc", "nobleName", "superNo"]

    function initTestCase() {
        var values = {}
        for (var i = 0; i < members.length; ++i)
            values[members[i]] = AircraftBannerModel[members[i]]
        saved = values
    }

    function init() {
        for (var i = 0; i < members.length; ++i)
            AircraftBannerModel[members[i]] = saved[members[i]]
        AircraftBannerModel.fromNickName = "星河"
        AircraftBannerModel.roomTitle = "电台"
        AircraftBannerModel.actionDesc = "晋升为"
        AircraftBannerModel.nobleName = "公爵"
        AircraftBannerModel.superNo = 7
    }

    function cleanupTestCase() {
        init()
    }

    // The shown pieces of a line, in order, each as its text with "*" in
    // front when highlighted.
    function pieces(line) {
        var shown = []
        var items = []
        for (var c = 0; c < line.children.length; ++c)
            if (line.children[c].visible && line.children[c].text !== undefined)
                items.push(line.children[c])
        items.sort(function(a, b) { return a.x - b.x })
        for (var i = 0; i < items.length; ++i)
            shown.push((Qt.colorEqual(items[i].color, "#FFFFF385") ? "*" : "") + items[i].text)
        return shown
    }

    function test_lines_data() {
        return [
            { tag: "whole, super noble", whole: true, isSuper: true, roomId: "20001", current: false,
              height: 84, margin: 65, line: ["晋升为", "*No.7超皇贵族", "恭喜TA！"] },
            { tag: "whole, no room", whole: true, isSuper: false, roomId: "", current: false,
              height: 84, margin: 65, line: ["晋升为", "*公爵"] },
            { tag: "whole, this room", whole: true, isSuper: false, roomId: "20001", current: true,
              height: 84, margin: 65, line: ["在", "*本房间", "晋升为", "*公爵"] },
            { tag: "whole, another room", whole: true, isSuper: false, roomId: "20001", current: false,
              height: 84, margin: 65, line: ["在", "*电台", "晋升为", "*公爵"] },
            { tag: "short", whole: false, isSuper: false, roomId: "20001", current: false,
              height: 64, margin: 50, line: ["*星河", "在", "*本房间", "晋升为", "*公爵"] }
        ]
    }

    function test_lines(data) {
        AircraftBannerModel.isWholeNoble = data.whole
        AircraftBannerModel.isSuperNoble = data.isSuper
        AircraftBannerModel.roomId = data.roomId
        AircraftBannerModel.isCurrentRoom = data.current
        var banner = createTemporaryObject(bannerMaker, testCase.parent)
        verify(banner !== null)
        compare(banner.height, data.height)
        var link = findChild(banner, "link")
        compare(link.parent.anchors.rightMargin, data.margin)
        var line = findChild(banner, data.whole ? "wholeLine" : "shortLine")
        verify(line !== null)
        tryVerify(function() { return line.width > 0 })
        compare(pieces(line), data.line)
        if (data.whole) {
            var name = findChild(banner, "nobleName")
            compare(name.text, "星河")
            compare(name.font.pixelSize, 14)
            verify(Qt.colorEqual(name.color, "#FFFFF385"))
        }
    }

    // A long room title is cut to 60 pixels.
    function test_roomTitleElided() {
        AircraftBannerModel.isWholeNoble = true
        AircraftBannerModel.isSuperNoble = false
        AircraftBannerModel.isCurrentRoom = false
        AircraftBannerModel.roomTitle = "一个名字非常非常长的房间标题"
        var banner = createTemporaryObject(bannerMaker, testCase.parent)
        var line = findChild(banner, "wholeLine")
        var title = null
        for (var i = 0; i < line.children.length; ++i)
            if (line.children[i].text === AircraftBannerModel.roomTitle)
                title = line.children[i]
        verify(title !== null)
        compare(title.width, 60)
        verify(title.truncated)
    }
}
