import QtQuick 2.12
import QtTest 1.12

// The badge tags: which picture, size and layout by level, nobility and gender.
TestCase {
    id: testCase
    name: "Tags"
    when: windowShown
    // Shown, so that visibility, clicks and playing follow the items under test.
    visible: true
    width: 400
    height: 300

    function create(doc, properties) {
        var component = Qt.createComponent("qrc:/qml/Common/" + doc + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = createTemporaryObject(component, testCase, properties || {})
        verify(object !== null, doc)
        return object
    }

    function init() {
        fakeCallLog.clear()
    }

    function test_gender_data() {
        return [
            { tag: "male", sex: 1, picture: "qrc:/resource/common/male_bk.png" },
            { tag: "female", sex: 2, picture: "qrc:/resource/common/female_bk.png" },
            { tag: "unknown", sex: 0, picture: "qrc:/resource/common/female_bk.png" },
            { tag: "out of range", sex: 7, picture: "qrc:/resource/common/female_bk.png" }
        ]
    }

    function test_gender(data) {
        var tag = create("GenderTag", { sex: data.sex })
        compare(String(tag.source), data.picture)
        compare(tag.width, 18)
        compare(tag.height, 18)
        verify(tag.mipmap)
    }

    function test_diamondLevel_data() {
        return [
            { tag: "no picture", picture: "", width: 0, visible: false },
            { tag: "twice as wide", picture: testFiles.writePng("level2.png", 36, 18), width: 36, visible: true },
            { tag: "wide badge", picture: testFiles.writePng("level4.png", 40, 10), width: 72, visible: true },
            { tag: "square", picture: testFiles.writePng("level1.png", 9, 9), width: 18, visible: true }
        ]
    }

    function test_diamondLevel(data) {
        var tag = create("DiamondLevelTag", { url: data.picture })
        if (data.picture !== "")
            tryCompare(tag, "status", Image.Ready)
        compare(tag.visible, data.visible)
        compare(tag.height, 18)
        compare(tag.width, data.width)
        compare(fakeCallLog.countOf("CppUtils", "download"), 0)
    }

    function test_remoteDiamondLevelFetchedWhole() {
        var tag = create("DiamondLevelTag", { url: httpStub.base + "level.png?v=2" })
        compare(fakeCallLog.lastArgs("CppUtils", "download")[0], httpStub.base + "level.png?v=2",
                "the width follows the picture: no resized copy")
    }

    function test_noble_data() {
        return [
            { tag: "no icon", picture: "", isSuper: false, rank: 0, visible: false },
            { tag: "noble", picture: "noble48.png", isSuper: false, rank: 0, visible: true },
            { tag: "super noble", picture: "noble48.png", isSuper: true, rank: 7, visible: true },
            { tag: "super noble, long rank", picture: "noble48.png", isSuper: true, rank: 12345, visible: true },
            { tag: "hidden super noble", picture: "", isSuper: true, rank: 3, visible: false }
        ]
    }

    function test_noble(data) {
        var url = data.picture === "" ? "" : testFiles.writePng(data.picture, 48, 24)
        var tag = create("NobleTag", { url: url, isSuper: data.isSuper, rank: data.rank })
        compare(tag.visible, data.visible)
        compare(tag.height, 24)
        if (!data.visible)
            return
        var badge = findChild(tag, "rankBadge")
        var text = findChild(tag, "rankText")
        compare(badge.visible, data.isSuper)
        if (!data.isSuper) {
            tryCompare(tag, "width", 48, 5000, "the icon's width at 24 high")
            return
        }
        tryCompare(badge, "x", 24, 5000, "the badge starts at the icon's centre")
        compare(text.text, "No." + data.rank)
        compare(text.x, 24, "the text starts half the icon's width into the badge")
        compare(badge.y + badge.height, 24 - 3, "the badge ends 3 above the icon's bottom")
        compare(badge.height, 16)
        compare(badge.width, text.width + 24 + 3)
        compare(tag.width, 24 + badge.width)
    }
}
