import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Common"

// The text inputs: the keyboard-focus hand-over and the two search fields.
// A TestCase is invisible: the controls live in the visible root instead.
Item {
    id: scene
    width: 600
    height: 200

    // Takes the keyboard focus away from the control under test.
    Rectangle {
        id: focusSink
        x: 500
        width: 20
        height: 20
        activeFocusOnTab: true
    }

    // Puts texts on the clipboard, as a user copying from elsewhere would.
    TextEdit {
        id: clipboardSource
        visible: false
    }

    Component {
        id: inputComponent
        CommonInputCtrl {
            width: 200
            height: 20
        }
    }

    Component {
        id: searchBarComponent
        SearchBar {}
    }

    Component {
        id: searchBar2Component
        SearchBar2 {
            width: 240
            height: 28
            placeholderText: "搜索房间ID、个人ID、关键字"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "TextInput"
        when: windowShown

        readonly property string letters: "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ"

        function init() {
            fakeCallLog.clear()
            focusSink.forceActiveFocus()
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function switchCalls() {
            return fakeCallLog.countOf("QmlInputFocusHelper", "switchWindow")
        }

        function copyToClipboard(text) {
            clipboardSource.text = text
            clipboardSource.selectAll()
            clipboardSource.copy()
        }

        // The hand-over happens once per activation of the scene.
        function test_focusHandOver() {
            var input = createTemporaryObject(inputComponent, scene)
            verify(!input.switched)
            compare(switchCalls(), 0)

            input.forceActiveFocus()
            verify(input.switched)
            compare(switchCalls(), 1)

            focusSink.forceActiveFocus()
            input.forceActiveFocus()
            compare(switchCalls(), 1)

            QmlInputFocusHelper.sigUnActive()
            verify(!input.switched)
            focusSink.forceActiveFocus()
            compare(switchCalls(), 1)
            input.forceActiveFocus()
            verify(input.switched)
            compare(switchCalls(), 2)
        }

        function test_focusHandOverByClick() {
            var input = createTemporaryObject(inputComponent, scene)
            mouseClick(input, 10, 10)
            verify(input.activeFocus)
            compare(switchCalls(), 1)
            mouseClick(input, 20, 10)
            compare(switchCalls(), 1)
        }

        // Each field hands over on its own first focus.
        function test_focusHandOverPerField() {
            var first = createTemporaryObject(inputComponent, scene)
            var second = createTemporaryObject(inputComponent, scene, { y: 40 })
            first.forceActiveFocus()
            second.forceActiveFocus()
            first.forceActiveFocus()
            compare(switchCalls(), 2)
        }

        function test_searchBarLimit_data() {
            var l = letters
            return [
                { tag: "typing the 29th character", start: l.substring(0, 28), cursor: 28, type: "x",
                  text: l.substring(0, 28) + "x", at: 29 },
                { tag: "typing the 30th character", start: l.substring(0, 29), cursor: 29, type: "x",
                  text: l.substring(0, 29), at: 29 },
                { tag: "typing the 30th character in the middle", start: l.substring(0, 29), cursor: 5, type: "x",
                  text: l.substring(0, 5) + "x" + l.substring(5, 28), at: 5 },
                { tag: "pasting a long text", start: "", cursor: 0, paste: l,
                  text: l.substring(0, 29), at: 29 },
                { tag: "pasting a long text into the middle", start: "12", cursor: 1, paste: l,
                  text: "1" + l.substring(0, 28), at: 29 },
                { tag: "pasting a text that just fits", start: "", cursor: 0, paste: l.substring(0, 29),
                  text: l.substring(0, 29), at: 29 }
            ]
        }

        function test_searchBarLimit(data) {
            var bar = createTemporaryObject(searchBarComponent, scene)
            var input = findChild(bar, "input")
            input.text = data.start
            input.forceActiveFocus()
            input.cursorPosition = data.cursor
            if (data.type !== undefined) {
                keyClick(data.type)
            } else {
                copyToClipboard(data.paste)
                input.forceActiveFocus()
                input.cursorPosition = data.cursor
                keySequence(StandardKey.Paste)
            }
            compare(input.text, data.text)
            compare(input.cursorPosition, data.at)
        }

        function test_searchBarEnter_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "1024", searches: true },
                { tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, text: "1024", searches: true },
                { tag: "Return in an empty field", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "", searches: true },
                { tag: "Shift+Return", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, text: "1024", searches: true },
                { tag: "Ctrl+Shift+Return", key: Qt.Key_Return, modifiers: Qt.ControlModifier | Qt.ShiftModifier, text: "1024", searches: true },
                { tag: "Ctrl+Return", key: Qt.Key_Return, modifiers: Qt.ControlModifier, text: "1024", searches: false },
                { tag: "Ctrl+Enter", key: Qt.Key_Enter, modifiers: Qt.ControlModifier, text: "1024", searches: false },
                { tag: "Ctrl+keypad Enter", key: Qt.Key_Enter, modifiers: Qt.ControlModifier | Qt.KeypadModifier, text: "1024", searches: false }
            ]
        }

        // Enter never breaks the line; it searches unless Ctrl alone is held.
        function test_searchBarEnter(data) {
            var bar = createTemporaryObject(searchBarComponent, scene)
            var input = findChild(bar, "input")
            input.text = data.text
            input.forceActiveFocus()
            input.cursorPosition = input.text.length
            var searched = spy(bar, "search")
            keyClick(data.key, data.modifiers)
            compare(searched.count, data.searches ? 1 : 0)
            if (data.searches)
                compare(searched.signalArguments[0][0], data.text)
            compare(input.text, data.text)
        }

        function test_searchBarClearSearch_data() {
            return [
                { tag: "deleting the last character", text: "a", action: "backspace", clears: 1 },
                { tag: "deleting one of several", text: "ab", action: "backspace", clears: 0 },
                { tag: "clear button", text: "abc", action: "button", clears: 1 },
                { tag: "clearInput", text: "abc", action: "clearInput", clears: 1 }
            ]
        }

        function test_searchBarClearSearch(data) {
            var bar = createTemporaryObject(searchBarComponent, scene)
            var input = findChild(bar, "input")
            var clearButton = findChild(bar, "clearButton")
            input.text = data.text
            input.forceActiveFocus()
            input.cursorPosition = input.text.length
            var cleared = spy(bar, "clearSearch")
            verify(clearButton.visible)
            if (data.action === "backspace")
                keyClick(Qt.Key_Backspace)
            else if (data.action === "button")
                mouseClick(clearButton)
            else
                bar.clearInput()
            compare(cleared.count, data.clears)
            compare(clearButton.visible, data.clears === 0)
            if (data.action === "button")
                verify(!input.activeFocus)
        }

        function test_searchBarLayout() {
            var bar = createTemporaryObject(searchBarComponent, scene, { emptyDesc: "输入好友昵称", proWidth: 268, proHeight: 36 })
            compare(bar.width, 268)
            compare(bar.height, 36)
            compare(bar.radius, 18)
            verify(Qt.colorEqual(bar.color, "#FF333439"))
            var input = findChild(bar, "input")
            compare(input.width, 293)
            compare(input.height, 20)
            compare(input.wrapMode, TextEdit.NoWrap)
            // The placeholder shows only while the field is empty and unfocused.
            var placeholder = findChild(bar, "placeholder")
            compare(placeholder.text, "输入好友昵称")
            focusSink.forceActiveFocus()
            verify(placeholder.visible)
            input.forceActiveFocus()
            verify(!placeholder.visible)
            focusSink.forceActiveFocus()
            input.text = "a"
            verify(!placeholder.visible)
        }

        function test_searchBar2Enter_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "1024", searches: true },
                { tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, text: "1024", searches: true },
                { tag: "Ctrl+Return", key: Qt.Key_Return, modifiers: Qt.ControlModifier, text: "1024", searches: true },
                { tag: "Ctrl+Enter", key: Qt.Key_Enter, modifiers: Qt.ControlModifier | Qt.KeypadModifier, text: "1024", searches: true },
                { tag: "Return in an empty field", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "", searches: false },
                { tag: "Ctrl+Return in an empty field", key: Qt.Key_Return, modifiers: Qt.ControlModifier, text: "", searches: false }
            ]
        }

        // Enter searches only when there is text; the user reads the text.
        function test_searchBar2Enter(data) {
            var field = createTemporaryObject(searchBar2Component, scene)
            field.text = data.text
            field.forceActiveFocus()
            var searched = spy(field, "search")
            var accepted = spy(field, "accepted")
            keyClick(data.key, data.modifiers)
            compare(searched.count, data.searches ? 1 : 0)
            compare(accepted.count, 0)
            compare(field.text, data.text)
        }

        function test_searchBar2ClearButton() {
            var field = createTemporaryObject(searchBar2Component, scene)
            var clearButton = findChild(field, "clearButton")
            compare(field.leftPadding, 12 + 16 + 6)
            verify(!clearButton.visible)
            compare(field.rightPadding, 12 + 6)
            clearButton.width = 14
            field.forceActiveFocus()
            keyClick("a")
            verify(clearButton.visible)
            compare(field.rightPadding, 12 + 6 + 14)
            mouseClick(clearButton)
            compare(field.text, "")
            verify(!clearButton.visible)
            compare(field.rightPadding, 12 + 6)
        }
    }
}
