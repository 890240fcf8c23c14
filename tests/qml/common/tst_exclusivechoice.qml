import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Emoji"
import "qrc:/qml/ChatRoom/Order"
import "qrc:/qml/ChatRoom/Voice"
import "qrc:/qml/ChatRoom/Game/guess"

// Exclusive choices: a click on the chosen entry leaves it chosen (and the
// model's choice unchanged), so one entry always shows as chosen.
Item {
    id: scene

    width: 500
    height: 400

    Component {
        id: emojiTabComponent

        EmojiTab {
            width: 400
            height: 63
        }
    }

    Component {
        id: voiceCategoryComponent

        VoiceAllCategoryView {}
    }

    Component {
        id: plainCategoryComponent

        AllCategoryView {}
    }

    // The word choice reads the game window's state by its name.
    Component {
        id: wordsComponent

        Item {
            id: main

            property int gameState: 1
            property alias view: view

            width: 448
            height: 264

            ChooseWords {
                id: view
            }
        }
    }

    TestCase {
        id: testCase

        name: "ExclusiveChoice"
        when: windowShown

        function children(parent, name) {
            var found = []
            var queue = [parent]
            while (queue.length > 0) {
                var item = queue.shift()
                if (item.objectName === name)
                    found.push(item)
                var kids = item.children || []
                for (var i = 0; i < kids.length; ++i)
                    queue.push(kids[i])
            }
            return found
        }

        function only(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function categoryWindow(component) {
            var window = createTemporaryObject(component, scene)
            verify(window !== null)
            window.chooseId = null
            window.chooseTag = null
            window.showAndActive()
            waitForRendering(window.contentItem)
            return window
        }

        function categoryCase(component) {
            return {
                make: function() { return categoryWindow(component) },
                buttons: function(window) {
                    var cells = []
                    for (var i = 0; i < wholeCateModel.count; ++i)
                        cells.push(only(window.contentItem, "wholeCategory_" + wholeCateModel.get(i).catid))
                    return cells
                },
                choice: function(window) { return window.chooseId },
                expected: function(index) { return wholeCateModel.get(index).catid },
                done: function(window) { window.hide() }
            }
        }

        function test_secondClick_data() {
            return [
                {
                    tag: "emoji tabs",
                    make: function() {
                        var tabs = createTemporaryObject(emojiTabComponent, scene)
                        verify(tabs !== null)
                        var list = only(tabs, "emojiTabList")
                        list.forceLayout()
                        waitForRendering(tabs)
                        return tabs
                    },
                    buttons: function(tabs) { return children(only(tabs, "emojiTabList"), "emojiTabButton") },
                    choice: function(tabs) { return tabs.currentIndex },
                    expected: function(index) { return index },
                    index: 1
                },
                {
                    tag: "emoji tabs, the first one chosen from the start",
                    make: function() {
                        var tabs = createTemporaryObject(emojiTabComponent, scene)
                        verify(tabs !== null)
                        var list = only(tabs, "emojiTabList")
                        list.forceLayout()
                        waitForRendering(tabs)
                        return tabs
                    },
                    buttons: function(tabs) { return children(only(tabs, "emojiTabList"), "emojiTabButton") },
                    choice: function(tabs) { return tabs.currentIndex },
                    expected: function(index) { return index },
                    index: 0
                },
                Object.assign({ tag: "all categories, voice order", index: 2 }, categoryCase(voiceCategoryComponent)),
                Object.assign({ tag: "all categories, order", index: 2 }, categoryCase(plainCategoryComponent)),
                {
                    tag: "draw-and-guess words",
                    make: function() {
                        GuessInModel.isDrawer = true
                        var host = createTemporaryObject(wordsComponent, scene)
                        verify(host !== null)
                        waitForRendering(host)
                        return host
                    },
                    buttons: function(host) { return children(host.view, "word") },
                    choice: function(host) { return host.view.choosedWordIdx },
                    expected: function(index) { return index },
                    index: 1
                }
            ]
        }

        function test_secondClick(data) {
            fakeCallLog.clear()
            var host = data.make()
            var buttons = data.buttons(host)
            verify(buttons.length > data.index, "too few choices")
            for (var click = 1; click <= 2; ++click) {
                mouseClick(buttons[data.index])
                compare(data.choice(host), data.expected(data.index), "the choice after click " + click)
                for (var i = 0; i < buttons.length; ++i)
                    compare(buttons[i].checked, i === data.index, "entry " + i + " after click " + click)
            }
            if (data.done)
                data.done(host)
        }
    }
}
