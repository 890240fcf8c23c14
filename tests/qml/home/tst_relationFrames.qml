import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/HomePage"

// The relation windows' frames (title in normal weight, close button 364 px
// in, whatever the window's width), the vow introduction's white area, and
// the tag pair window following a choice whose rows come later.
TestCase {
    id: testCase

    name: "RelationFrames"
    when: windowShown

    Component { id: introduction; CPIntroduceView {} }
    Component { id: invitation; InviteIntimate {} }
    Component { id: settings; CPSettingView {} }
    Component { id: friendChooser; ChooseCPFriend { chooseFriendModel: chooseIntimateModel } }
    Component { id: cards; CPListView { width: 900; height: 600 } }

    function init() {
        fakeCallLog.clear()
        cpIntimateListModel.selectTagId = -1
    }

    function child(item, name) {
        var found = findChild(item, name)
        if (found === null && item.contentItem)
            found = findChild(item.contentItem, name)
        verify(found !== null, name)
        return found
    }

    // The text items under item showing exactly text.
    function textsOf(item, text) {
        var found = []
        if (item.text === text && item.font !== undefined)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            found = found.concat(textsOf(item.children[i], text))
        return found
    }

    // The chooser is made when the own bound CP card first asks for it.
    function houseChooser() {
        cpListModel.myself = true
        var view = createTemporaryObject(cards, testCase.parent)
        view.cardClicked(1, true, "", "")
        var window = child(view, "houseChooser")
        window.hide()
        return window
    }

    function frameOf(kind) {
        switch (kind) {
        case "introduction": return createTemporaryObject(introduction, testCase)
        case "invitation": return createTemporaryObject(invitation, testCase)
        case "settings": return createTemporaryObject(settings, testCase)
        case "friend chooser": return createTemporaryObject(friendChooser, testCase)
        case "tag pair": return child(createTemporaryObject(friendChooser, testCase), "tagPair")
        case "house chooser": return houseChooser()
        }
        return null
    }

    function test_frame_data() {
        return [
            { tag: "introduction", title: "誓言CP", width: 400 },
            { tag: "invitation", title: "绑定挚友", width: 400 },
            { tag: "friend chooser", title: "选择好友", width: 400 },
            { tag: "tag pair", title: "选择挚友标签", width: 400 },
            { tag: "house chooser", title: "选择", width: 400 },
            { tag: "settings", title: "设置", width: 500 }
        ]
    }

    function test_frame(data) {
        var window = frameOf(data.tag)
        verify(window !== null)
        compare(window.width, data.width)
        var titles = textsOf(window.contentItem, data.title)
        compare(titles.length, 1, "one title text")
        var title = titles[0]
        compare(title.font.pixelSize, 14)
        compare(title.font.weight, Font.Normal)
        compare(String(title.color), "#a2a3a5")
        var close = child(window, "closeButton")
        compare(close.mapToItem(window.contentItem, 0, 0).x, 364)
        compare([close.width, close.height], [28, 28])
        compare(close.mapToItem(window.contentItem, 0, 0).y, (44 - 28) / 2)
    }

    function test_introductionWhiteArea() {
        var window = createTemporaryObject(introduction, testCase)
        var area = child(window, "whiteArea")
        compare(String(area.color), "#ffffff")
        compare(area.mapToItem(window.contentItem, 0, 0).y, 45)
        compare(area.y + area.height, window.height - 44)
    }

    // Rows that arrive after the choice show the chosen tag's names and
    // indices; rows that change later leave a swap alone.
    function test_rowsAfterTheChoice_data() {
        return [
            { tag: "two names", id: 3, names: ["师父", "徒弟"], indices: [0, 1] },
            { tag: "same type", id: 1, names: ["闺蜜", "闺蜜"], indices: [0, 0] }
        ]
    }

    function test_rowsAfterTheChoice(data) {
        var rows = []
        for (var i = 0; i < cpIntimateListModel.count; ++i) {
            var row = cpIntimateListModel.get(i)
            rows.push({ tagId: row.tagId, tagLName: row.tagLName, tagRName: row.tagRName,
                        tagSameType: row.tagSameType })
        }
        var pair = frameOf("tag pair")
        cpIntimateListModel.clear()
        cpIntimateListModel.selectTagId = data.id
        compare([pair.intimateLName, pair.intimateRName], ["", ""])
        for (var r = 0; r < rows.length; ++r)
            cpIntimateListModel.append(rows[r])
        compare([pair.intimateLName, pair.intimateRName], data.names)
        compare([pair.tagLIndex, pair.tagRIndex], data.indices)

        if (data.indices[1] === 1) {
            pair.swapSides()
            cpIntimateListModel.setProperty(4, "tagRName", "小弟")
            compare([pair.intimateLName, pair.intimateRName], [data.names[1], data.names[0]])
            compare([pair.tagLIndex, pair.tagRIndex], [1, 0])
            cpIntimateListModel.setProperty(4, "tagRName", "弟弟")
        }
        cpIntimateListModel.selectTagId = -1
    }
}
