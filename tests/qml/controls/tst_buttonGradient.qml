import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Common"

// Button2's background is a gradient as soon as either of its two colours is
// not "transparent": one row per colour, so a rule that looks at one of them
// only fails.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: buttonComponent
        Button2 {
            width: 120
            height: 40
            normalBackgroundColor: "red"
        }
    }

    Component {
        id: iconButtonComponent
        IconButton {
            width: 120
            height: 40
            normalBackgroundColor: "red"
            text: "收藏管理"
        }
    }

    TestCase {
        name: "ButtonGradient"
        when: windowShown

        function test_gradientFromEitherColour_data() {
            return [
                { tag: "neither", gradients: ["transparent", "transparent"], gradient: false },
                { tag: "first only", gradients: ["#FFF849DF", "transparent"], gradient: true },
                { tag: "second only", gradients: ["transparent", "#FFFE3D9C"], gradient: true },
                { tag: "both", gradients: ["#FFF849DF", "#FFFE3D9C"], gradient: true }
            ]
        }

        function test_gradientFromEitherColour(data) {
            var button = createTemporaryObject(buttonComponent, scene, { gradients: data.gradients })
            var background = button.background
            compare(!!background.gradient, data.gradient)
            if (!data.gradient) {
                verify(Qt.colorEqual(background.color, "red"), "background " + background.color)
                return
            }
            // A fully transparent rectangle without a border is not drawn at
            // all, its gradient with it.
            compare(background.color.a, 1)
            compare(background.gradient.orientation, Gradient.Horizontal)
            verify(Qt.colorEqual(background.gradient.stops[0].color, data.gradients[0]), "first stop")
            verify(Qt.colorEqual(background.gradient.stops[1].color, data.gradients[1]), "second stop")
        }

        // The icon button has Button2's colours but no gradient: its
        // background is always the state's colour.
        function test_iconButtonHasNoGradient() {
            var button = createTemporaryObject(iconButtonComponent, scene)
            compare(button.gradients, undefined)
            verify(!button.background.gradient, "no gradient")
            verify(Qt.colorEqual(button.background.color, "red"), "background " + button.background.color)
        }
    }
}
