import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Effect"

// How the noble, couple and world red-packet banners size themselves from
// their parts, and the super noble's badge in a banner's icon row.
TestCase {
    id: testCase

    name: "BannerSizes"
    when: windowShown

    Component { id: noble; NobleEnterEffect { width: 400 } }
    Component { id: cp; CpEnterEffect { width: 400 } }
    Component { id: worldRedPacket; WorldRedPacket { width: 900 } }
    Component { id: iconList; EffectIconList {} }

    ListModel {
        id: icons
    }

    property var saved: ({})

    function initTestCase() {
        saved = { userV2: NobleEffectQmlModel.userV2, descname: NobleEffectQmlModel.descname,
                  descName: CpEnterEffectQmlModel.descName, descText: WorldRedPacketQmlModel.descText }
    }

    function cleanupTestCase() {
        NobleEffectQmlModel.userV2 = saved.userV2
        NobleEffectQmlModel.descname = saved.descname
        CpEnterEffectQmlModel.descName = saved.descName
        WorldRedPacketQmlModel.descText = saved.descText
    }

    function init() {
        fakeCallLog.clear()
    }

    function child(parentItem, name) {
        var found = findChild(parentItem, name)
        verify(found !== null, name)
        return found
    }

    // Borders are whole pixels: those allow the rounding.
    function fuzzy(actual, expected, what, tolerance) {
        verify(Math.abs(actual - expected) < (tolerance || 0.01), what + ": " + actual + ", expected " + expected)
    }

    function test_nobleBanner_data() {
        return [
            { tag: "version 2", v2: true, name: "贵族小王", bkWidth: 170, bkHeight: 72, top: 8, right: 320 },
            { tag: "version 1", v2: false, name: "贵族小王", bkWidth: 196, bkHeight: 48, top: 0, right: 88 },
            { tag: "version 1, long name", v2: false, name: "一位名字相当长的贵族用户", bkWidth: 196, bkHeight: 48,
              top: 0, right: 88 }
        ]
    }

    // The background is laid out in the picture's pixels for the content's
    // width plus 64, then scaled to the banner's height.
    function test_nobleBanner(data) {
        NobleEffectQmlModel.userV2 = data.v2
        NobleEffectQmlModel.descname = data.name
        var effect = createTemporaryObject(noble, testCase.parent)
        var banner = child(effect, "banner")
        var background = child(effect, "background")
        var name = child(effect, "name")
        var tail = child(effect, "tail")
        var iconRow = child(effect, "icons")
        verify(name.contentWidth > 0)
        tryVerify(function() { return background.sourceSize.width > 0 })
        var picWidth = background.sourceSize.width
        var picHeight = background.sourceSize.height
        var content = 8 + 26 + 4 + iconRow.mainWidth + 4 + name.contentWidth + 4 + tail.contentWidth
        compare(effect.height, data.bkHeight)
        compare(banner.height, data.bkHeight)
        fuzzy(background.scale, data.bkHeight / picHeight, "scale")
        fuzzy(background.width, (content + 4 + 56) * picWidth / data.bkWidth, "background width")
        fuzzy(banner.width, (content + 4 + 56) * picWidth / data.bkWidth * data.bkHeight / picHeight, "banner width")
        fuzzy(background.border.left, 60 * picWidth / data.bkWidth, "left border", 1)
        fuzzy(background.border.right, picWidth - 60 * picWidth / data.bkWidth - 4, "right border", 1)
        fuzzy(background.border.top, picHeight / 2, "top border", 1)
        fuzzy(background.border.bottom, picHeight / 2, "bottom border", 1)
        var left = child(effect, "leftEffect")
        compare(left.width, 80)
        compare(left.height, data.bkHeight)
        var right = child(effect, "rightEffect")
        compare(right.width, data.right)
        compare(right.height, data.bkHeight)
        fuzzy(right.x, content - 4 - 6, "right effect")
        fuzzy(name.y + name.height / 2, data.bkHeight / 2 + data.top / 2, "name's centre line")
    }

    function test_cpBanner_data() {
        return [
            { tag: "name wider than the tail", name: "甜蜜情侣小王和小李" },
            { tag: "name narrower than the tail", name: "王" }
        ]
    }

    function test_cpBanner(data) {
        CpEnterEffectQmlModel.descName = data.name
        var effect = createTemporaryObject(cp, testCase.parent)
        var banner = child(effect, "banner")
        var name = child(effect, "name")
        var tail = child(effect, "tail")
        verify(name.width > 0)
        compare(banner.height, 60)
        compare(banner.width, 102 + Math.max(name.width, tail.contentWidth))
        if (data.name.length > 1)
            verify(name.width > tail.contentWidth)
        else
            verify(name.width < tail.contentWidth)
        compare(name.x, 58)
        compare(name.y, 14)
        compare(tail.x, 58)
        compare(tail.y, 31)
    }

    function test_worldRedPacket_data() {
        return [
            { tag: "short", text: "红包" },
            { tag: "long", text: "某某在某某房间发了一个世界红包，快去抢吧" }
        ]
    }

    function test_worldRedPacket(data) {
        WorldRedPacketQmlModel.descText = data.text
        var item = createTemporaryObject(worldRedPacket, testCase.parent)
        var banner = child(item, "banner")
        var text = child(item, "text")
        verify(text.contentWidth > 0)
        compare(banner.width, text.contentWidth + 66)
        compare(banner.height, 44)
        compare(text.x, 44)
        compare(banner.border.left, 40)
        compare(banner.border.right, 22)
        compare(banner.border.top, 9)
        compare(banner.border.bottom, 9)
    }

    function test_nobleBadges_data() {
        return [
            { tag: "noble", type: 5, super: false },
            { tag: "super noble", type: 6, super: true }
        ]
    }

    // A noble's badge is 15 x 18; a super noble's keeps its own size, with
    // its rank beside it.
    function test_nobleBadges(data) {
        icons.clear()
        icons.append({ iconType: data.type, iconUrl: "qrc:/host/sample/diamond_level.png", superKindNo: 3 })
        var row = createTemporaryObject(iconList, testCase.parent, { iconModel: icons })
        var tag = null
        tryVerify(function() {
            var stack = [row]
            while (stack.length > 0) {
                var item = stack.pop()
                if (item.isSuper !== undefined && item.rank !== undefined) {
                    tag = item
                    return true
                }
                for (var i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
            }
            return false
        })
        compare(tag.isSuper, data.super)
        compare(String(tag.url), "qrc:/host/sample/diamond_level.png")
        if (data.super) {
            compare(tag.rank, 3)
            verify(tag.width > 15, "own width " + tag.width)
            compare(tag.height, 24)
            tryCompare(row, "mainWidth", tag.width)
        } else {
            compare(tag.width, 15)
            compare(tag.height, 18)
            tryCompare(row, "mainWidth", 15)
        }
    }
}
