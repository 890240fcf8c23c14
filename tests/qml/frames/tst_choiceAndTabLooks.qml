import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/Common"

// The looks of the choice and tab controls in every state they show: each row
// puts one control in one state (checked, hovered, pressed, disabled, or a
// mix) and compares what it draws. A state that must not change a look has a
// row too, so a look that leaks into the wrong state fails.
// A TestCase is invisible: the controls live in the visible scene.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        id: testCase
        name: "ChoiceAndTabLooks"
        when: windowShown

        readonly property var states: ["normal", "hovered", "pressed", "disabled",
            "checked", "checked hovered", "checked pressed", "checked disabled"]

        // Distinct colours for the three label slots of a tab bar button.
        readonly property string normalColour: "#111111"
        readonly property string hoverColour: "#222222"
        readonly property string checkColour: "#333333"

        // How each look is read from its control.
        function read(control, look) {
            switch (look) {
            case "fill": return control.indicator.color
            case "ring": return control.indicator.border.width
            case "ringColour": return control.indicator.border.color
            case "tick": return control.indicator.children[0].visible
            case "tickPicture": return control.indicator.children[0].source
            case "picture": return control.contentItem.children[0].source
            case "label": return labelOf(control).color
            case "line": return lineOf(control).visible
            case "lineColour": return lineOf(control).color
            case "background": return control.background.color
            }
            fail("unknown look " + look)
        }

        // The label and the underline of the tab buttons that draw them as
        // children of their own.
        function labelOf(control) {
            if (control.contentItem.color !== undefined)
                return control.contentItem
            if (control.contentItem.children.length > 1)
                return control.contentItem.children[1]
            for (var i = 0; i < control.children.length; ++i)
                if (control.children[i].text !== undefined)
                    return control.children[i]
            fail("no label")
        }

        function lineOf(control) {
            for (var i = 0; i < control.children.length; ++i) {
                var child = control.children[i]
                if (child.border !== undefined)
                    return child
            }
            fail("no line")
        }

        function compareLook(actual, expected, what) {
            if (typeof expected === "number" || typeof expected === "boolean")
                compare(actual, expected, what)
            else if (expected.indexOf(":") !== -1)
                compare(String(actual), expected, what)
            else
                verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }

        function create(doc, props) {
            var component = Qt.createComponent("qrc:/qml/Common/" + doc + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var control = createTemporaryObject(component, scene, props || {})
            verify(control !== null)
            // Hover on, so that a hovered row is really hovered even where the
            // control does not ask for hover itself (the look must then not change).
            control.hoverEnabled = true
            if (control.width < 20 || control.height < 14) {
                control.width = Math.max(control.width, 60)
                control.height = Math.max(control.height, 20)
            }
            return control
        }

        // Puts a control in a state named by words: "checked", "hovered",
        // "pressed" (pointer over it and held) and "disabled".
        function enter(control, state) {
            var words = state.split(" ")
            if (words.indexOf("checked") !== -1) {
                control.checkable = true
                control.checked = true
            }
            if (words.indexOf("disabled") !== -1)
                control.enabled = false
            if (words.indexOf("hovered") !== -1 || words.indexOf("pressed") !== -1) {
                mouseMove(control, control.width / 2, control.height / 2)
                tryCompare(control, "hovered", true)
            }
            if (words.indexOf("pressed") !== -1) {
                mousePress(control, control.width / 2, control.height / 2)
                compare(control.pressed, true)
            }
        }

        function leave(control) {
            if (control.pressed)
                mouseRelease(control, control.width / 2, control.height / 2)
        }

        function init() {
            // Park the pointer away from where the controls are created.
            mouseMove(scene, 390, 290)
        }

        // Rows: a control, the properties it is given, the state, the looks.
        function row(doc, props, state, looks, note) {
            return { tag: doc + (note ? " (" + note + ")" : "") + ": " + state,
                     doc: doc, props: props, state: state, looks: looks }
        }

        // Builds rows over every state: `looks(checked, hovered)` gives what a
        // state shows; pressed counts as hovered, disabled as neither.
        function overStates(doc, props, looks, note) {
            return states.map(function (state) {
                var words = state.split(" ")
                var hovered = words.indexOf("hovered") !== -1 || words.indexOf("pressed") !== -1
                return row(doc, props, state, looks(words.indexOf("checked") !== -1, hovered), note)
            })
        }

        function test_looks_data() {
            var list = []
            // Round check box: thin light ring when unchecked, white with a
            // thick blue ring when checked; hover and press change nothing.
            list = list.concat(overStates("CommonCheckBox", { text: "记住密码" }, function (checked) {
                return checked ? { fill: "white", ring: 4, ringColour: "#16AEF0", label: "#E8E8E9" }
                               : { fill: "transparent", ring: 1, ringColour: "#E8E8E9", label: "#E8E8E9" }
            }))
            // Square tick box: grey border when unchecked, blue fill, no border
            // and the tick picture when checked.
            list = list.concat(overStates("TickCheckBox", {}, function (checked) {
                return checked ? { fill: "#16AEF0", ring: 0, tick: true, tickPicture: "qrc:/resource/common/checkbox_checked.png" }
                               : { fill: "transparent", ring: 1, ringColour: "#747578", tick: false }
            }))
            // Radio button: its picture by the check state, the label always the same.
            list = list.concat(overStates("CommonRadioButton", { qstrText: "男" }, function (checked) {
                return { picture: checked ? "qrc:/resource/common/radio_checked.png"
                                          : "qrc:/resource/common/radio_normal.png",
                         label: "#FFE8E8E9" }
            }))
            // Tab bar button: checked before hovered before normal, the line
            // (in its own colour) only while checked.
            list = list.concat(overStates("TabBarButton", { buttonText: "全部", textNormalColor: normalColour,
                                                            textHoverColor: hoverColour, textCheckColor: checkColour,
                                                            lineColor: "#444444" },
                                          function (checked, hovered) {
                return { label: checked ? checkColour : hovered ? hoverColour : normalColour,
                         line: checked, lineColour: "#444444" }
            }, "three colours"))
            // Unset colours: hovered falls back to normal, checked to hovered.
            list = list.concat(overStates("TabBarButton", { buttonText: "全部" }, function () {
                return { label: "#99FFFFFF", lineColour: "#E6FFFFFF" }
            }, "defaults"))
            list = list.concat(overStates("TabBarButton", { buttonText: "全部", textHoverColor: hoverColour },
                                          function (checked, hovered) {
                return { label: checked || hovered ? hoverColour : "#99FFFFFF" }
            }, "hover colour only"))
            // Single text tab: blue while checked or hovered, the line only while checked.
            list = list.concat(overStates("CommonTabButton", {}, function (checked, hovered) {
                return { label: checked || hovered ? "#FF16AEF0" : "#FFA2A3A5", line: checked, lineColour: "#FF16AEF0" }
            }))
            // Rounded segment: filled only while checked, its label bright while
            // checked or hovered.
            list = list.concat(overStates("TabRectangleButton", { buttonText: "Quorvel语音" }, function (checked, hovered) {
                return { background: checked ? "#33FFFFFF" : "transparent",
                         label: checked || hovered ? "#E6FFFFFF" : "#99FFFFFF" }
            }))
            return list
        }

        function test_looks(data) {
            var control = create(data.doc, data.props)
            enter(control, data.state)
            for (var look in data.looks)
                compareLook(read(control, look), data.looks[look], look)
            leave(control)
        }

        // The entries of a CommonTabBar: the name blue while checked or hovered
        // (each on its own), the line only while checked.
        function test_tabBarEntryLooks_data() {
            return [
                { tag: "current", entry: 0, hover: false, name: "#FF16AEF0", line: "#FF16AEF0" },
                { tag: "current and hovered", entry: 0, hover: true, name: "#FF16AEF0", line: "#FF16AEF0" },
                { tag: "other", entry: 1, hover: false, name: "#FFA2A3A5", line: "transparent" },
                { tag: "other hovered", entry: 1, hover: true, name: "#FF16AEF0", line: "transparent" }
            ]
        }

        function test_tabBarEntryLooks(data) {
            var component = Qt.createComponent("qrc:/qml/Common/CommonTabBar.qml")
            var bar = createTemporaryObject(component, scene, { buttonNames: ["关注", "粉丝"] })
            var entries = []
            for (var i = 0; i < bar.children.length; ++i)
                if (bar.children[i].checkable !== undefined)
                    entries.push(bar.children[i])
            compare(entries.length, 2)
            var entry = entries[data.entry]
            if (data.hover) {
                mouseMove(entry, entry.width / 2, entry.height / 2)
                tryCompare(entry, "hovered", true)
            }
            var column = entry.contentItem
            compareLook(column.children[0].color, data.name, "name")
            compareLook(column.children[1].color, data.line, "line")
        }

        // What does not change with the state: sizes, paddings, fonts and places.
        function test_fixedLooks_data() {
            return [
                { tag: "CommonCheckBox", doc: "CommonCheckBox", props: { text: "记住密码" }, check: function (c) {
                    compare([c.spacing, c.topPadding, c.rightPadding, c.bottomPadding], [8, 0, 0, 0])
                    compare([c.indicator.width, c.indicator.height, c.indicator.radius], [14, 14, 7])
                    // Vertically centred in the content.
                    compare(c.indicator.y + c.indicator.height / 2, c.topPadding + c.availableHeight / 2)
                    compare(c.contentItem.font.pixelSize, 14)
                    compare(c.contentItem.font.weight, Font.Medium)
                    compare(c.contentItem.leftPadding, 7 + 8)
                } },
                { tag: "TickCheckBox", doc: "TickCheckBox", props: {}, check: function (c) {
                    compare([c.implicitWidth, c.implicitHeight], [14, 14])
                    compare([c.indicator.width, c.indicator.height, c.indicator.radius], [14, 14, 2])
                    var tick = c.indicator.children[0]
                    compare([tick.width, tick.height], [14, 14])
                    compare([tick.x, tick.y], [0, 0])
                } },
                { tag: "CommonRadioButton", doc: "CommonRadioButton", props: { qstrText: "女" }, check: function (c) {
                    var row = c.contentItem
                    var picture = row.children[0], label = row.children[1]
                    compare(row.spacing, 8)
                    compare([picture.width, picture.height], [14, 14])
                    compare(label.font.pixelSize, 14)
                    compare(label.text, "女")
                    compare(c.implicitWidth, label.width + 22)
                    compare(c.implicitHeight, label.height)
                } },
                { tag: "TabBarButton", doc: "TabBarButton", props: { buttonText: "推荐", checked: true }, check: function (c) {
                    var label = labelOf(c), line = lineOf(c)
                    compare(label.font.pixelSize, 14)
                    compare(label.font.weight, Font.DemiBold)
                    compare(c.height - (label.y + label.height), 8)
                    compare([line.width, line.height, line.radius], [25, 4, 2])
                    compare(line.y + line.height, c.height)
                    fuzzyCompare(line.x + line.width / 2, c.width / 2, 0.5)
                } },
                { tag: "CommonTabButton", doc: "CommonTabButton", props: { checked: true }, check: function (c) {
                    c.buttonText.text = "动态"
                    var label = c.buttonText, line = lineOf(c)
                    compare(label.font.pixelSize, 16)
                    compare(label.font.weight, Font.Medium)
                    compare(c.height - (label.y + label.height), 8)
                    compare([line.width, line.height, line.radius], [16, 4, 2])
                    compare(line.y, label.y + label.height + 5)
                    fuzzyCompare(line.x + line.width / 2, c.width / 2, 0.5)
                } },
                { tag: "TabRectangleButton", doc: "TabRectangleButton", props: { buttonText: "直播" }, check: function (c) {
                    compare(c.background.radius, 16)
                    compare(c.contentItem.font.pixelSize, 14)
                    compare(c.contentItem.font.weight, Font.Medium)
                    compare(c.contentItem.horizontalAlignment, Text.AlignHCenter)
                    compare(c.contentItem.verticalAlignment, Text.AlignVCenter)
                } }
            ]
        }

        function test_fixedLooks(data) {
            data.check(create(data.doc, data.props))
        }

        Component {
            id: toolTipComponent
            Item {
                width: 200
                height: 100
                property alias tip: tip
                MyToolTip {
                    id: tip
                }
            }
        }

        // MyToolTip: a box of the text size plus 16 by 4, at (xPos, yPos + its height).
        function test_myToolTip_data() {
            return [
                { tag: "defaults", props: {}, text: "default", x: 13, y: 25 },
                { tag: "own text and place", props: { textTips: "复制", xPos: -20, yPos: 4 }, text: "复制", x: -20, y: 4 },
                { tag: "longer text", props: { textTips: "点击查看完整资料", xPos: 0, yPos: 0 }, text: "点击查看完整资料", x: 0, y: 0 }
            ]
        }

        function test_myToolTip(data) {
            var holder = createTemporaryObject(toolTipComponent, scene)
            var tip = holder.tip
            for (var key in data.props)
                tip[key] = data.props[key]
            tip.open()
            tryCompare(tip, "opened", true)
            var box = tip.background.children[0]
            var text = box.children[0]
            compare(text.text, data.text)
            compareLook(text.color, "white", "text")
            compare(text.font.pixelSize, 14)
            compareLook(box.color, "#FF424449", "box")
            compare(box.width, text.width + 16)
            compare(box.height, text.height + 4)
            compare(box.x, data.x)
            compare(box.y, data.y + box.height)
            // The text sits in the middle of the box.
            compare(text.x, (box.width - text.width) / 2)
            compare(text.y, (box.height - text.height) / 2)
        }
    }
}
