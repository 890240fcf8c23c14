import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Common/RichText.js" as RichText

// The escaping rule for texts from users that a view puts into rich text.
TestCase {
    id: testCase

    name: "RichText"

    Component {
        id: richEdit

        TextEdit {
            textFormat: TextEdit.RichText
        }
    }

    function test_escape_data() {
        return [
            { tag: "plain text", text: "星星不眨眼", escaped: "星星不眨眼" },
            { tag: "tags", text: "<b>x</b>", escaped: "&lt;b&gt;x&lt;/b&gt;" },
            { tag: "entities stay visible", text: "&lt;", escaped: "&amp;lt;" },
            { tag: "quotes", text: "\"a\" 'b'", escaped: "&quot;a&quot; &#39;b&#39;" },
            { tag: "a remote picture", text: "<img src=\"http://example.invalid/x.png\">",
              escaped: "&lt;img src=&quot;http://example.invalid/x.png&quot;&gt;" },
            { tag: "empty", text: "", escaped: "" },
            { tag: "null", text: null, escaped: "" },
            { tag: "undefined", text: undefined, escaped: "" },
            { tag: "a number", text: 42, escaped: "42" }
        ]
    }

    function test_escape(data) {
        compare(RichText.escape(data.text), data.escaped)
    }

    function test_colouredNameShowsAsTyped_data() {
        return [
            { tag: "markup", name: "<b>大</b><font color=\"red\">红</font>" },
            { tag: "a picture", name: "<img src=\"http://example.invalid/x.png\">" },
            { tag: "closing the view's markup", name: "</font><font color=\"red\">x" },
            { tag: "an entity", name: "&amp;" }
        ]
    }

    function test_colouredNameShowsAsTyped(data) {
        var edit = createTemporaryObject(richEdit, testCase)
        edit.text = "欢迎 " + RichText.colored(data.name, "#FF16AEF0") + " 进入房间"
        compare(edit.getText(0, edit.length), "欢迎 " + data.name + " 进入房间")
    }
}
