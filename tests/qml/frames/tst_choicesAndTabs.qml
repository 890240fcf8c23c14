import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/Common"
import "qrc:/qml/UIComponent"

// Controls live in this item: a TestCase itself is never visible.
Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: tabBarComponent
        CommonTabBar {
            buttonNames: ["A", "B", "C"]
        }
    }

    Component {
        id: rectangleTabBarComponent
        CommonRectangleTabBar {
            names: ["A", "B", "C"]
        }
    }

    Component {
        id: arrowPopupComponent
        ArrowPopup {
            width: 100
            height: 80
        }
    }

    Component {
        id: menuComponent
        // Its one user names the instance `menu`.
        Item {
            property alias menu: menu
            CommonMenu {
                id: menu
                MenuItem { text: "entry" }
            }
        }
    }

    Component {
        id: tipComponent
        Item {
            property alias button: button
            property alias tip: tip
            Button {
                id: button
                width: 80
                height: 30
                hoverEnabled: true
            }
            CommonToolTip {
                id: tip
                btnName: button
                text: "tip"
            }
        }
    }

    Component {
        id: bubbleComponent
        Item {
            property bool wanted: true
            property alias bubble: bubble
            BubbleTip {
                id: bubble
                proText: "hello"
                bClose: true
                proHorizontalPadding: 12
                visible: parent.wanted
            }
        }
    }

    Component {
        id: comboComponent
        CommonComboBox {
            width: 200
            height: 34
            model: ["one", "two", "three"]
        }
    }

    TestCase {
        id: testCase
        name: "ChoicesAndTabs"
        when: windowShown

        SignalSpy {
            id: spy
        }

        function init() {
            spy.clear()
            spy.target = null
        }

        // The entries of a tab bar, in order: its checkable items.
        function entriesOf(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.checkable !== undefined)
                    found.push(child)
                else
                    found = found.concat(entriesOf(child))
            }
            return found
        }

        function test_tabBarFollowsCurrentIndex_data() {
            return [
                { tag: "text tabs", component: tabBarComponent },
                { tag: "rounded segments", component: rectangleTabBarComponent }
            ]
        }

        function test_tabBarFollowsCurrentIndex(data) {
            var bar = createTemporaryObject(data.component, scene)
            var entries = entriesOf(bar)
            compare(entries.length, 3)
            verify(entries[0].checked)

            mouseClick(entries[2])
            compare(bar.currentIndex, 2)
            verify(entries[2].checked)
            verify(!entries[0].checked)

            // Clicking the current entry keeps it current.
            mouseClick(entries[2])
            compare(bar.currentIndex, 2)
            verify(entries[2].checked)

            // An index set from outside moves the check, also after clicks.
            bar.currentIndex = 1
            verify(entries[1].checked)
            verify(!entries[2].checked)
            bar.currentIndex = 0
            verify(entries[0].checked)
            verify(!entries[1].checked)
        }

        function test_emptyTabBarHasNoSize() {
            var bar = createTemporaryObject(tabBarComponent, scene, { buttonNames: [] })
            compare(bar.width, 0)
            compare(bar.height, 0)
        }

        function test_arrowPopupArrowAndPadding_data() {
            return [
                { tag: "top", pos: ArrowPopup.Top, up: true, top: 4 + 7, bottom: 4, origin: Item.Top },
                { tag: "bottom", pos: ArrowPopup.Bottom, up: false, top: 4, bottom: 4 + 7, origin: Item.Bottom }
            ]
        }

        function test_arrowPopupArrowAndPadding(data) {
            var popup = createTemporaryObject(arrowPopupComponent, scene, { arrowPos: data.pos })
            var up = findChild(popup.background, "upArrow")
            var down = findChild(popup.background, "downArrow")
            // The pictures are stand-ins; give the arrows a height of their own.
            up.height = 7
            down.height = 7
            popup.open()
            compare(popup.isArrowPosTop, data.up)
            compare(up.visible, data.up)
            compare(down.visible, !data.up)
            compare(popup.topPadding, data.top)
            compare(popup.bottomPadding, data.bottom)
            compare(popup.transformOrigin, data.origin)
        }

        function test_menuClosesOnWindowClick_data() {
            return [
                { tag: "pointer elsewhere", hovered: false, open: false },
                { tag: "pointer on an entry", hovered: true, open: true }
            ]
        }

        function test_menuClosesOnWindowClick(data) {
            var holder = createTemporaryObject(menuComponent, scene)
            var menu = holder.menu
            menu.menuHorverd = data.hovered
            menu.open()
            tryCompare(menu, "opened", true)
            mainWindow.sigWindowClick()
            tryCompare(menu, "visible", data.open)
        }

        function test_toolTipFollowsHover() {
            var holder = createTemporaryObject(tipComponent, scene)
            verify(!holder.tip.visible)
            mouseMove(holder.button, 10, 10)
            tryCompare(holder.tip, "visible", true)
            mouseMove(scene, 400, 400)
            tryCompare(holder.button, "hovered", false)
            compare(holder.tip.visible, false)
        }

        function test_bubbleCloseHidesUntilSetAgain() {
            var holder = createTemporaryObject(bubbleComponent, scene)
            var bubble = holder.bubble
            spy.signalName = "closeClicked"
            spy.target = bubble
            mouseClick(findChild(bubble, "closeButton"))
            compare(spy.count, 1)
            verify(!bubble.visible)
            // The user's binding no longer shows it...
            holder.wanted = false
            holder.wanted = true
            verify(!bubble.visible)
            // ...until the user sets it again.
            bubble.visible = true
            verify(bubble.visible)
        }

        function test_comboBoxHoldsRowsOnlyWhileOpen() {
            var combo = createTemporaryObject(comboComponent, scene)
            var list = combo.popup.contentItem
            compare(list.count, 0)
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            compare(list.count, 3)
            mouseClick(list.itemAtIndex(1))
            tryCompare(combo.popup, "visible", false)
            compare(combo.currentText, "two")
            compare(list.count, 0)
        }
    }
}
