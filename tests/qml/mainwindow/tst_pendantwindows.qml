import QtQuick 2.12
import QtTest 1.12

// The main view's pendant windows are made the first time the pendant's
// object asks for one; from then on the window follows the object alone.
Item {
    id: scene
    width: 1280
    height: 708

    TestCase {
        id: testCase
        name: "PendantWindows"
        when: windowShown

        property var view: null

        function part(name) {
            var found = findChild(view, name)
            verify(found !== null, "no " + name)
            return found
        }

        function init() {
            mainView.chatRoomVisible = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainView.qml")
            compare(component.status, Component.Ready, component.errorString())
            view = createTemporaryObject(component, scene, { width: 1280, height: 708 })
            verify(view !== null)
        }

        function test_madeOnFirstUse_data() {
            return [
                { tag: "detail", loader: "decorateDetail", show: "popup", hide: "unshow" },
                { tag: "new pendant", loader: "decoratePopup", show: "showNewPendant", hide: "" }
            ]
        }

        function test_madeOnFirstUse(data) {
            var loader = part(data.loader)
            verify(loader.item === null, "not made before it is asked for")
            pendantDetail[data.show]()
            var shown = loader.item
            verify(shown !== null)
            verify(shown.visible)
            if (data.hide !== "") {
                pendantDetail[data.hide]()
                verify(!shown.visible)
            } else {
                shown.hide()
            }
            pendantDetail[data.show]()
            compare(loader.item, shown, "made once")
            verify(shown.visible)
            shown.hide()
        }
    }
}
