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
    }
}
