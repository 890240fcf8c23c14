import QtQuick 2.12
import QtTest 1.12

// The state buttons: which look each state shows (fallback chains and the two
// selection rules), their sizes, the pill switch and the hand cursor.
// A TestCase is invisible: the buttons live in the visible root instead.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        id: testCase
        name: "StateButtons"
        when: windowShown

        // A 10 by 6 picture, so sizes that include a picture are known.
        readonly property string picture: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAoAAAAGCAYAAAD68A/GAAAAE0lEQVR4nGP4z8DwnxjMMJwUAgBypXeJtYs8yAAAAABJRU5ErkJggg=="

        // The state slots, in this order, and one distinct value per slot.
        readonly property var stateNames: ["normal", "hovered", "pressed", "disabled",
            "checked", "checked hovered", "checked pressed", "checked disabled"]
        readonly property var colours: ["#101010", "#202020", "#303030", "#404040",
            "#505050", "#606060", "#707070", "#808080"]
        readonly property var pictures: ["qrc:/resource/test/n.png", "qrc:/resource/test/h.png",
            "qrc:/resource/test/p.png", "qrc:/resource/test/d.png", "qrc:/resource/test/cn.png",
            "qrc:/resource/test/ch.png", "qrc:/resource/test/cp.png", "qrc:/resource/test/cd.png"]

        // Each family: the document, its property per slot and how to read the look.
        readonly property var families: ({
            "Button2 text": { doc: "Button2", read: "text", pictures: false, names: [
                "normalTextColor", "hoverTextColor", "pressedTextColor", "disabledTextColor",
                "checkedNomalTextColor", "checkedHoverTextColor", "checkedPressedTextColor", "checkedDisabledTextColor"] },
            "Button2 background": { doc: "Button2", read: "background", pictures: false, names: [
                "normalBackgroundColor", "hoverBackgroundColor", "pressedBackgroundColor", "disabledBackgroundColor",
                "checkedNormalBackgroundColor", "checkedHoverBackgroundColor", "checkedPressedBackgroundColor",
                "checkedDisabledBackgroundColor"] },
            "Button2 border": { doc: "Button2", read: "border", pictures: false, names: [
                "normalBorderColor", "hoverBorderColor", "pressedBorderColor", "disabledBorderColor",
                "checkedNormalBorderColor", "checkedHoverBorderColor", "checkedPressedBorderColor", "checkedDisabledBorderColor"] },
            "IconButton text": { doc: "IconButton", read: "iconText", pictures: false, names: [
                "normalTextColor", "hoverTextColor", "pressedTextColor", "disabledTextColor",
                "checkedNomalTextColor", "checkedHoverTextColor", "checkedPressedTextColor", "checkedDisabledTextColor"] },
            "IconButton icon": { doc: "IconButton", read: "icon", pictures: true, names: [
                "normalIcon", "hoverIcon", "pressedIcon", "disabledIcon",
                "checkedNomalIcon", "checkedHoverIcon", "checkedPressedIcon", "checkedDisabledIcon"] },
            "ImageButton": { doc: "ImageButton", read: "content", pictures: true, names: [
                "normalImage", "hoverImage", "pressedImage", "disabledImage",
                "checkedNomalImage", "checkedHoverImage", "checkedPressedImage", "checkedDisabledImage"] },
            "TextButton text": { doc: "TextButton", read: "text", pictures: false, names: [
                "textColorNormal", "textColorHover", "textColorPressed", "textColorDisable",
                "textColorNormalChecked", "textColorHoverChecked", "textColorPressedChecked"] },
            "TextButton background": { doc: "TextButton", read: "background", pictures: false, names: [
                "backColorNormal", "backColorHover", "backColorPressed", "backColorDisable",
                "backColorNormalChecked", "backColorHoverChecked", "backColorPressedChecked"] },
            "TextButton border": { doc: "TextButton", read: "border", pictures: false, names: [
                "borderColorNormal", "borderColorHorver", "borderColorPressed", "borderColorDisable",
                "borderColorNormalChecked", "borderColorHorverChecked", "borderColorPressedChecked"] },
            "RadiusImageButton text": { doc: "RadiusImageButton", read: "label", pictures: false, names: [
                "textColorNormal", "textColorHover", "textColorPressed", null,
                "textColorNormalChecked", "textColorHoverChecked", "textColorPressedChecked"] },
            "RadiusImageButton background": { doc: "RadiusImageButton", read: "background", pictures: false, names: [
                "backColorNormal", "backColorHover", "backColorPressed", null,
                "backColorNormalChecked", "backColorHoverChecked", "backColorPressedChecked"] },
            "RadiusImageButton picture": { doc: "RadiusImageButton", read: "picture", pictures: true, names: [
                "imageNormal", "imageHover", "imagePressed", null,
                "imageNormalChecked", "imageHoverChecked", "imagePressedChecked"] },
            "CommonButton": { doc: "CommonButton", read: "cached", pictures: true, names: [
                "backImageNormal", "backImageHover", "backImagePressed", "backImageDisabled",
                "backImageNormalChecked", "backImageHoverChecked", "backImagePressedChecked"] },
            "OrderSignalButton text": { doc: "OrderSignalButton", read: "label", pictures: false, names: [
                "textColorNormal", "textColorHover", "textColorPressed", null,
                "textColorNormalChecked", "textColorHoverChecked", "textColorPressedChecked"] }
        })

        function init() {
            // Park the pointer away from where the buttons are created.
            mouseMove(scene, 390, 290)
        }

        function create(doc, props) {
            var component = Qt.createComponent("qrc:/qml/Common/" + doc + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var button = createTemporaryObject(component, scene, props || {})
            verify(button !== null)
            if (button.width === 0 || button.height === 0) {
                button.width = 120
                button.height = 40
            }
            return button
        }

        // Puts the button in a state: words "checked", "disabled", "hovered",
        // "pressed" (pointer over it and held) and "down" (held without the pointer
        // over it).
        function enter(button, state) {
            var words = state.split(" ")
            if (words.indexOf("checked") !== -1) {
                button.checkable = true
                button.checked = true
            }
            if (words.indexOf("hovered") !== -1 || words.indexOf("pressed") !== -1) {
                mouseMove(button, button.width / 2, button.height / 2)
                tryCompare(button, "hovered", true)
            }
            if (words.indexOf("pressed") !== -1) {
                mousePress(button, button.width / 2, button.height / 2)
                compare(button.pressed, true)
            }
            if (words.indexOf("down") !== -1)
                button.down = true
            if (words.indexOf("disabled") !== -1)
                button.enabled = false
        }

        function leave(button) {
            if (button.pressed)
                mouseRelease(button, button.width / 2, button.height / 2)
        }

        function look(button, read) {
            switch (read) {
            case "text": return button.contentItem.color
            case "iconText": return findChild(button, "label").color
            case "background": return button.background.color
            case "border": return button.background.border.color
            case "icon": return findChild(button, "icon").source
            case "content": return button.contentItem.source
            case "label": return findChild(button, "label").color
            case "picture": return findChild(button, "picture").source
            case "cached": return button.background.cacheSource
            }
            fail("unknown look " + read)
        }

        function compareLook(actual, expected, what) {
            if (typeof expected === "string" && (expected === "" || expected.indexOf(":") !== -1))
                compare(String(actual), expected, what)
            else
                verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }

        // Rows: a family, the slots given a value, the state, and the slot whose
        // value shows (-1: the family's own default for the normal look).
        function rows(list) {
            var out = []
            for (var i = 0; i < list.length; ++i) {
                var r = list[i]
                out.push({ tag: r[0] + ": " + r[3] + " with " + (r[1].length ? r[1].map(function (s) {
                    return stateNames[s] }).join(", ") : "normal only") + " set",
                    family: r[0], set: r[1], normal: r[2], state: r[3], expect: r[4] })
            }
            return out
        }

        function checkRow(data) {
            var family = families[data.family]
            var values = family.pictures ? pictures : colours
            var props = {}
            if (data.normal)
                props[family.names[0]] = values[0]
            for (var i = 0; i < data.set.length; ++i)
                props[family.names[data.set[i]]] = values[data.set[i]]
            var button = create(family.doc, props)
            enter(button, data.state)
            var expected = typeof data.expect === "number" ? values[data.expect] : data.expect
            compareLook(look(button, family.read), expected, data.family + " in " + data.state)
            leave(button)
        }

        // Rule 1 (disabled, pressed, hovered, normal; the checked variant while
        // checked) with chain A.
        function test_precedence_data() {
            var list = []
            var chainA = ["Button2 text", "Button2 background", "Button2 border",
                          "IconButton text", "IconButton icon", "ImageButton"]
            chainA.forEach(function (f) {
                // Only the normal look set: the same in every state.
                stateNames.forEach(function (s) { list.push([f, [], true, s, 0]) })
                // Each fallback of chain A.
                list.push([f, [1], true, "hovered", 1], [f, [1], true, "pressed", 1],
                          [f, [1], true, "disabled", 0], [f, [1], true, "checked hovered", 0],
                          [f, [2], true, "pressed", 2], [f, [2], true, "hovered", 0],
                          [f, [3], true, "disabled", 3], [f, [3], true, "checked disabled", 0],
                          [f, [4], true, "checked", 4], [f, [4], true, "checked hovered", 4],
                          [f, [4], true, "checked pressed", 4], [f, [4], true, "checked disabled", 4],
                          [f, [4], true, "hovered", 0],
                          [f, [5], true, "checked hovered", 5], [f, [5], true, "checked pressed", 5],
                          [f, [5], true, "checked", 0],
                          [f, [6], true, "checked pressed", 6],
                          [f, [7], true, "checked disabled", 7], [f, [7], true, "disabled", 0])
                // Every look set: precedence picks exactly one.
                var all = [1, 2, 3, 4, 5, 6, 7]
                stateNames.forEach(function (s, i) { list.push([f, all, true, s, i]) })
                list.push([f, all, true, "disabled down", 3], [f, all, true, "checked disabled down", 7],
                          [f, all, true, "down", 2])
            })
            // Defaults of the normal looks.
            list.push(["Button2 text", [], false, "normal", "white"],
                      ["Button2 background", [], false, "checked hovered", "transparent"],
                      ["Button2 border", [], false, "pressed", "transparent"])
            return rows(list)
        }

        function test_precedence(data) {
            checkRow(data)
        }

        // Rule 2 (disabled first where there is a disabled look, checked looks
        // only while checkable and checked, a press only while hovered) with
        // chains B and C.
        function test_nested_data() {
            var list = []
            var withDisabled = ["TextButton text", "TextButton background", "TextButton border", "CommonButton"]
            var withoutDisabled = ["RadiusImageButton text", "RadiusImageButton background",
                                   "RadiusImageButton picture", "OrderSignalButton text"]
            withDisabled.concat(withoutDisabled).forEach(function (f) {
                var all = [1, 2, 3, 4, 5, 6].filter(function (s) { return families[f].names[s] !== null })
                list.push([f, all, true, "normal", 0], [f, all, true, "hovered", 1],
                          [f, all, true, "pressed", 2], [f, all, true, "down", 0],
                          [f, all, true, "checked", 4], [f, all, true, "checked hovered", 5],
                          [f, all, true, "checked pressed", 6], [f, all, true, "checked down", 4],
                          // Common links of chains B and C.
                          [f, [], true, "hovered", 0], [f, [1], true, "pressed", 1],
                          [f, [5], true, "checked pressed", 5], [f, [4], true, "checked hovered", 4])
            })
            withDisabled.forEach(function (f) {
                var all = [1, 2, 3, 4, 5, 6]
                list.push([f, all, true, "disabled", 3], [f, all, true, "checked disabled", 3],
                          [f, [], true, "disabled", 0])
            })
            // No disabled look: a disabled button keeps its normal (or checked) look.
            withoutDisabled.forEach(function (f) {
                var all = [1, 2, 4, 5, 6]
                list.push([f, all, true, "disabled", 0], [f, all, true, "checked disabled", 4])
            })
            // Chain B: checked background from hovered, border from normal, text its own white.
            list.push(["TextButton background", [1], true, "checked", 1],
                      ["TextButton background", [1], true, "checked hovered", 1],
                      ["TextButton border", [1], true, "checked", 0],
                      ["TextButton text", [1], true, "checked", "white"],
                      ["TextButton text", [], false, "normal", "white"],
                      ["TextButton background", [], false, "normal", "transparent"],
                      ["TextButton border", [], false, "checked", "blue"])
            // Chain C: checked normal from hovered.
            ;["RadiusImageButton text", "RadiusImageButton background", "RadiusImageButton picture",
              "CommonButton"].forEach(function (f) {
                list.push([f, [1], true, "checked", 1], [f, [], true, "checked", 0])
            })
            list.push(["OrderSignalButton text", [1], true, "checked", "white"],
                      ["RadiusImageButton background", [], false, "normal", "#1AFFFFFF"])
            return rows(list)
        }

        function test_nested(data) {
            checkRow(data)
        }

        // The checked looks need a checkable button.
        function test_checkedNeedsCheckable_data() {
            return [
                { tag: "TextButton", doc: "TextButton", props: { backColorNormal: "red", backColorNormalChecked: "green" } },
                { tag: "RadiusImageButton", doc: "RadiusImageButton", props: { backColorNormal: "red", backColorNormalChecked: "green" } }
            ]
        }

        function test_checkedNeedsCheckable(data) {
            var button = create(data.doc, data.props)
            button.checkable = true
            button.checked = true
            compareLook(button.background.color, "green", "checkable and checked")
            button.checkable = false
            verify(button.checked)
            compareLook(button.background.color, "red", "checked but not checkable")
        }

        // CommonButton: a hovered or pressed picture set to "" counts as unset.
        function test_commonButtonEmptyPictures_data() {
            var n = "qrc:/resource/test/n.png", h = "qrc:/resource/test/h.png"
            var cn = "qrc:/resource/test/cn.png"
            return [
                { tag: "empty normal shows nothing", props: { backImageNormal: "", backImageHover: h }, state: "normal", expect: "" },
                { tag: "empty normal, hovered picture on hover", props: { backImageNormal: "", backImageHover: h }, state: "hovered", expect: h },
                { tag: "empty hovered shows normal", props: { backImageNormal: n, backImageHover: "" }, state: "hovered", expect: n },
                { tag: "empty hovered, pressed shows normal", props: { backImageNormal: n, backImageHover: "" }, state: "pressed", expect: n },
                { tag: "empty pressed shows normal", props: { backImageNormal: n, backImageHover: h, backImagePressed: "" }, state: "pressed", expect: n },
                { tag: "empty checked hovered shows checked normal", props: { backImageNormal: n, backImageNormalChecked: cn, backImageHoverChecked: "" }, state: "checked hovered", expect: cn },
                { tag: "empty checked pressed shows checked normal", props: { backImageNormal: n, backImageNormalChecked: cn, backImagePressedChecked: "" }, state: "checked pressed", expect: cn },
                { tag: "disabled defaults to normal", props: { backImageNormal: n, backImageHover: h }, state: "disabled", expect: n }
            ]
        }

        function test_commonButtonEmptyPictures(data) {
            var button = create("CommonButton", data.props)
            button.width = 40
            button.height = 40
            enter(button, data.state)
            compare(button.background.cacheSource, data.expect)
            leave(button)
        }

        function test_orderSignalButtonBackground_data() {
            return [
                { tag: "normal", state: "normal", expect: "#0DFFFFFF" },
                { tag: "hovered", state: "hovered", expect: "#33FFFFFF" },
                { tag: "pressed", state: "pressed", expect: "#CC16AEF0" },
                { tag: "disabled keeps normal", state: "disabled", expect: "#0DFFFFFF" },
                { tag: "checked", state: "checked", expect: "#CC16AEF0" },
                { tag: "checked hovered", state: "checked hovered", expect: "#CC16AEF0" },
                { tag: "checked pressed", state: "checked pressed", expect: "#CC16AEF0" }
            ]
        }

        function test_orderSignalButtonBackground(data) {
            var button = create("OrderSignalButton", { strName: "x" })
            enter(button, data.state)
            compareLook(button.background.color, data.expect, data.state)
            compare(button.background.border.color, "#ffffff")
            leave(button)
        }

        function test_orderSignalButtonChecks() {
            var button = create("OrderSignalButton", { btnChecked: true })
            verify(button.checkable)
            verify(button.checked)
            button.btnChecked = false
            verify(!button.checked)
            mouseClick(button)
            verify(button.checked)
        }

        function test_button2Gradient() {
            var button = create("Button2", { gradients: ["#FFF849DF", "#FFFE3D9C"], normalBackgroundColor: "red",
                                             hoverBackgroundColor: "green", radius: 16 })
            var background = button.background
            verify(background.gradient !== null && background.gradient !== undefined)
            compare(background.gradient.orientation, Gradient.Horizontal)
            compareLook(background.gradient.stops[0].color, "#FFF849DF", "first stop")
            compareLook(background.gradient.stops[1].color, "#FFFE3D9C", "second stop")
            compare(background.radius, 16)
            enter(button, "hovered")
            // Not a state colour, and opaque: a transparent rectangle without
            // a border is not drawn at all, its gradient with it.
            compareLook(background.color, "white", "state colours unused under a gradient")

            button.gradients = ["transparent", "transparent"]
            verify(!background.gradient)
            compareLook(background.color, "green", "state colour without a gradient")
        }

        function test_button2EnteredExited() {
            var button = create("Button2", { text: "x" })
            var entered = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "entered" })
            var exited = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "exited" })
            mouseMove(button, 10, 10)
            tryCompare(entered, "count", 1)
            compare(exited.count, 0)
            mouseMove(scene, 390, 290)
            tryCompare(exited, "count", 1)
            compare(entered.count, 1)
        }

        function test_iconButtonContent_data() {
            return [
                { tag: "icon before text", pos: 1, icon: picture, iconFirst: true },
                { tag: "icon behind text", pos: 0, icon: picture, iconFirst: false },
                { tag: "no icon", pos: 1, icon: "", iconFirst: null }
            ]
        }

        function test_iconButtonContent(data) {
            var button = create("IconButton", { text: "收藏管理", normalIcon: data.icon, iconPos: data.pos,
                                                spacing: 4, width: 200, height: 32 })
            var icon = findChild(button, "icon")
            var label = findChild(button, "label")
            compare(icon.visible, data.icon !== "")
            if (data.icon === "")
                return
            tryCompare(icon, "status", Image.Ready)
            // The icon keeps its picture's size unless told otherwise.
            compare(icon.width, 10)
            compare(icon.height, 6)
            // The row lays itself out before the next frame.
            if (data.iconFirst)
                tryVerify(function () { return label.x === icon.x + icon.width + 4 }, 20000, "icon first")
            else
                tryVerify(function () { return icon.x === label.x + label.width + 4 }, 20000, "text first")
            // The pair is centred in the button.
            var left = Math.min(icon.x, label.x), right = Math.max(icon.x + icon.width, label.x + label.width)
            var row = icon.parent
            var centre = row.mapToItem(button, (left + right) / 2, 0).x
            verify(Math.abs(centre - button.width / 2) <= 1, "centred at " + centre)

            button.iconWidth = 20
            button.iconHeight = 20
            compare(icon.width, 20)
            compare(icon.height, 20)
        }

        function test_sizing_data() {
            return [
                { tag: "TextButton by its text", doc: "TextButton", props: { textStr: "创建房间" }, w: [32], h: [7] },
                { tag: "TextButton paddings", doc: "TextButton", props: { textStr: "前往曲库", horizonTextPadding: 40, verticalTextPadding: 12 }, w: [40], h: [12] },
                { tag: "TextButton no padding", doc: "TextButton", props: { textStr: "x", horizonTextPadding: 0, verticalTextPadding: 0 }, w: [0], h: [0] },
                { tag: "TextButton fixed width", doc: "TextButton", props: { textStr: "确认支付", autoFixdWidth: true, fixdWidth: 96 }, fixedWidth: 96, h: [7] },
                { tag: "RadiusImageButton text only", doc: "RadiusImageButton", props: { textStr: "清除未读", imgVisible: false }, w: [22], h: [6] },
                { tag: "RadiusImageButton picture and text", doc: "RadiusImageButton", props: { textStr: "关注", imageNormal: picture }, w: [10, 4, 22], h: [6] },
                { tag: "RadiusImageButton margins", doc: "RadiusImageButton", props: { textStr: "关注", imageNormal: picture, innerMargin: 15, innnerVerticalMargin: 5, innerSpacing: 0 }, w: [10, 0, 30], h: [10] },
                { tag: "RadiusImageButton hidden picture", doc: "RadiusImageButton", props: { textStr: "关注", imageNormal: picture, imgVisible: false }, w: [22], h: [6] }
            ]
        }

        // Sizes: the text's own size plus the paddings, margins and picture.
        function test_sizing(data) {
            var component = Qt.createComponent("qrc:/qml/Common/" + data.doc + ".qml")
            var button = createTemporaryObject(component, scene, data.props)
            var label = data.doc === "TextButton" ? button.contentItem : findChild(button, "label")
            var picture = findChild(button, "picture")
            if (picture && data.props.imageNormal)
                tryCompare(picture, "status", Image.Ready)
            verify(label.implicitWidth > 0)
            var extraW = (data.w || []).reduce(function (a, b) { return a + b }, 0)
            var extraH = data.h.reduce(function (a, b) { return a + b }, 0)
            compare(button.width, data.fixedWidth !== undefined ? data.fixedWidth : label.implicitWidth + extraW)
            compare(button.height, label.implicitHeight + extraH)
        }

        function test_radiusImageButtonRowSpacing() {
            var button = create("RadiusImageButton", { textStr: "", imageNormal: picture, innerMargin: 0 })
            var image = findChild(button, "picture")
            tryCompare(image, "status", Image.Ready)
            compare(image.parent.spacing, 0)
            button.textStr = "关注"
            compare(image.parent.spacing, 4)
        }

        function test_radiusBlueButtonLook() {
            var button = create("RadiusBlueButton", {})
            compare(button.recRadius, 14)
            compare(button.background.radius, 14)
            compare(button.borderWidth, 1)
            compareLook(button.contentItem.color, "white", "text")
            compareLook(button.background.color, "#1AFFFFFF", "background")
            compareLook(button.background.border.color, "#FF4B4B5A", "border")
            enter(button, "hovered")
            compareLook(button.background.color, "#FF16AEF0", "hovered background")
        }

        function test_orderSignalButtonElide_data() {
            return [
                { tag: "short", text: "全部" },
                { tag: "medium", text: "英雄联盟" },
                { tag: "long", text: "王者荣耀陪练上分" },
                { tag: "very long", text: "绝地求生刺激战场陪玩开黑" }
            ]
        }

        // Names wider than 85 pixels are elided at the button's width.
        function test_orderSignalButtonElide(data) {
            var button = create("OrderSignalButton", { strName: data.text })
            compare(button.width, 82)
            compare(button.height, 28)
            var label = findChild(button, "label")
            var tooWide = label.implicitWidth > 85
            compare(label.elide, tooWide ? Text.ElideRight : Text.ElideNone)
            compare(label.width, tooWide ? 82 : label.implicitWidth)
            compare(label.truncated, tooWide)
        }

        function test_orderSignalButtonElideThreshold() {
            // Grow the font until the name crosses 85 pixels: elided just past it only.
            var button = create("OrderSignalButton", { strName: "陪玩开黑" })
            var label = findChild(button, "label")
            var crossed = false
            for (var size = 8; size < 40 && !crossed; ++size) {
                button.textFont = size
                crossed = label.implicitWidth > 85
                compare(label.elide, crossed ? Text.ElideRight : Text.ElideNone, "at " + label.implicitWidth)
            }
            verify(crossed)
        }

        function test_checkedButtonPill_data() {
            return [
                { tag: "off", checked: false, colour: "#747578", knobX: 1 },
                { tag: "on", checked: true, colour: "#16AEF0", knobX: 17 }
            ]
        }

        function test_checkedButtonPill(data) {
            var button = create("CheckedButton", {})
            compare(button.width, 32)
            compare(button.height, 16)
            verify(!button.checkable)
            var knob = findChild(button, "knob")
            compare(button.background.radius, 16)
            compare(knob.width, 14)
            compare(knob.height, 14)
            compare(knob.radius, 7)
            compare(knob.y, 1)
            button.checkable = true
            button.checked = data.checked
            compare(button.checkState, data.checked)
            compareLook(button.background.color, data.colour, "pill")
            tryCompare(knob, "x", data.knobX)
        }

        function test_checkedButtonNotCheckableByItself() {
            var button = create("CheckedButton", {})
            mouseClick(button)
            verify(!button.checkState)
            button.checkable = true
            mouseClick(button)
            verify(button.checkState)
            tryCompare(findChild(button, "knob"), "x", 17)
        }

        function test_handCursor_data() {
            return ["Button2", "IconButton", "ImageButton", "TextButton", "RadiusBlueButton",
                    "RadiusImageButton", "CommonButton", "OrderSignalButton", "CheckedButton"].map(function (d) {
                return { tag: d, doc: d }
            })
        }

        // A mouse area over the whole button shows the hand and takes no buttons,
        // so clicks still reach the button.
        function test_handCursor(data) {
            var button = create(data.doc, {})
            var area = null
            for (var i = 0; i < button.children.length; ++i) {
                var c = button.children[i]
                if (c.cursorShape === Qt.PointingHandCursor && c.acceptedButtons === Qt.NoButton)
                    area = c
            }
            verify(area !== null, "no hand-cursor area")
            compare(area.width, button.width)
            compare(area.height, button.height)
            var clicked = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" })
            mouseClick(button)
            compare(clicked.count, 1)
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }
    }
}
