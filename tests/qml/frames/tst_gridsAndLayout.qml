import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Common"
import "qrc:/qml/UIComponent"

// Views live in this item: a TestCase itself is never visible.
Item {
    id: scene
    width: 2400
    height: 800

    Component {
        id: gridComponent
        ScalableGrid {
            id: grid
            Repeater {
                model: grid.itemCount
                Rectangle {
                    width: grid.curItemWidth
                    height: grid.curItemHeight
                }
            }
        }
    }

    Component {
        id: gridViewComponent
        ScalableGridView {
            id: view
            height: 300
            delegate: Rectangle {
                width: view.curItemWidth
                height: view.curItemHeight
            }
        }
    }

    Component {
        id: resizableComponent
        ResizableGridView {
            id: view
            height: 300
            model: 40
            delegate: Item {
                width: view.cellWidth
                height: view.cellHeight
            }
        }
    }

    Component {
        id: friendListComponent
        FriendList {
            width: 352
            height: 200
            model: ListModel {
                ListElement { avartar: ""; name: "Ann"; showNo: "ID:1001"; uid: "u1" }
                ListElement { avartar: ""; name: "Bob"; showNo: "ID:1002"; uid: "u2" }
            }
        }
    }

    Component {
        id: loaderComponent
        LoaderView {
            sources: ["qrc:/qml/Common/LayoutSpacer.qml", "qrc:/qml/Common/TitleBar.qml"]
        }
    }

    TestCase {
        id: testCase
        name: "GridsAndLayout"
        when: windowShown

        SignalSpy {
            id: spy
        }

        function init() {
            spy.clear()
            spy.target = null
        }

        // Cards in the first row of a laid-out view or grid.
        function firstRowCount(items) {
            var n = 0
            for (var i = 0; i < items.length; ++i) {
                if (items[i].y === items[0].y)
                    ++n
            }
            return n
        }

        function test_scalableGridRule_data() {
            // Spacing 20, smallest card 133, at most 7 columns, card height = width + 53.
            return [
                { tag: "no width yet", width: 0, pad: 0, columns: 1, card: 0 },
                { tag: "below one card", width: 100, pad: 0, columns: 1, card: 100 },
                { tag: "paddings wider than the grid", width: 40, pad: 32, columns: 1, card: 0 },
                { tag: "one smallest card", width: 133, pad: 0, columns: 1, card: 133 },
                { tag: "1000", width: 1000, pad: 0, columns: 6, card: 150 },
                { tag: "1000 with paddings", width: 1000, pad: 32, columns: 6, card: 139 },
                { tag: "very wide", width: 2000, pad: 0, columns: 7, card: 268 }
            ]
        }

        function test_scalableGridRule(data) {
            var grid = createTemporaryObject(gridComponent, scene,
                                             { width: data.width, leftPadding: data.pad, rightPadding: data.pad,
                                               itemCount: 14 })
            compare(grid.curColumns, data.columns)
            compare(grid.columns, data.columns)
            compare(grid.curItemWidth, data.card)
            compare(grid.curItemHeight, data.card + 53)
            grid.forceLayout()
            var cards = []
            for (var i = 0; i < grid.children.length; ++i) {
                if (grid.children[i].color !== undefined)
                    cards.push(grid.children[i])
            }
            compare(cards.length, 14)
            // Positioners leave cards of no width alone.
            if (data.card > 0)
                compare(firstRowCount(cards), data.columns)
        }

        function test_scalableGridRowCount_data() {
            return [
                { tag: "7 in 3", count: 7, columns: 0, rows: 3 },
                { tag: "6 in 3", count: 6, columns: 0, rows: 2 },
                { tag: "none", count: 0, columns: 0, rows: 0 },
                { tag: "7 in 5 set by the user", count: 7, columns: 5, rows: 2 }
            ]
        }

        function test_scalableGridRowCount(data) {
            // 450 wide: 470 / 153 gives 3 columns.
            var grid = createTemporaryObject(gridComponent, scene, { width: 450, itemCount: data.count })
            compare(grid.curColumns, 3)
            if (data.columns)
                grid.columns = data.columns
            compare(grid.rowCount, data.rows)
        }

        function test_scalableGridViewPassesCardSizeOut() {
            var view = createTemporaryObject(gridViewComponent, scene, { width: 1000, model: 7 })
            compare(view.curItemWidth, 150)
            compare(view.curItemHeight, 198)
            // 6 columns: two rows of 198 with 22 between.
            compare(view.contentHeight, 418)
            view.width = 0
            compare(view.curItemWidth, 0)
        }

        function test_resizableGridRule_data() {
            // Spacing 6, cards 133 to 220; each cell includes the spacing.
            return [
                { tag: "no width yet", width: 0, pad: 0, columns: 1, cell: 6 },
                { tag: "below one card", width: 100, pad: 0, columns: 1, cell: 106 },
                { tag: "paddings wider than the view", width: 20, pad: 32, columns: 1, cell: 1 },
                { tag: "300", width: 300, pad: 0, columns: 2, cell: 153 },
                { tag: "1000", width: 1000, pad: 0, columns: 6, cell: 1006 / 6 },
                { tag: "1000 with paddings", width: 1000, pad: 32, columns: 6, cell: 157 }
            ]
        }

        function test_resizableGridRule(data) {
            var view = createTemporaryObject(resizableComponent, scene,
                                             { width: data.width, leftPadding: data.pad, rightPadding: data.pad })
            fuzzyCompare(view.cellWidth, data.cell, 1e-9)
            fuzzyCompare(view.cellHeight, data.cell, 1e-9)
            verify(isFinite(view.cellWidth))
            compare(view.leftMargin, data.pad - 3)
            if (data.width >= 300) {
                view.forceLayout()
                var items = []
                for (var i = 0; i < 2 * data.columns; ++i)
                    items.push(view.itemAtIndex(i))
                compare(firstRowCount(items), data.columns)
            }
        }

        function test_resizableGridCellHeight_data() {
            // 1000 wide: cells 1006 / 6 wide.
            return [
                { tag: "fixed height", policy: ResizableGridView.FixHeight, value: 110, height: 110 },
                { tag: "fixed difference", policy: ResizableGridView.FixDValue, value: 20, height: 1006 / 6 + 20 },
                { tag: "fixed aspect ratio", policy: ResizableGridView.FixAspectRatio, value: 0.5, height: 1006 / 12 }
            ]
        }

        function test_resizableGridCellHeight(data) {
            var view = createTemporaryObject(resizableComponent, scene,
                                             { width: 1000, itemHeightPolicy: data.policy, itemHeightValue: data.value })
            fuzzyCompare(view.cellHeight, data.height, 1e-9)
        }

        function test_resizableGridAsksForMoreAtTheEnd() {
            var view = createTemporaryObject(resizableComponent, scene, { width: 1000 })
            spy.signalName = "loadMore"
            spy.target = view
            view.contentY = 100
            compare(spy.count, 0)
            view.contentY = view.contentHeight - view.height - 20
            verify(spy.count > 0)
        }

        function test_friendListInvite() {
            var list = createTemporaryObject(friendListComponent, scene)
            spy.signalName = "btnClicked"
            spy.target = list
            list.forceLayout()
            mouseClick(findChild(list.itemAtIndex(1), "inviteButton"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "u2")
            compare(spy.signalArguments[0][1], "Bob")
        }

        function test_loaderViewLoadsCurrentSource_data() {
            return [
                { tag: "first", index: 0, source: "qrc:/qml/Common/LayoutSpacer.qml" },
                { tag: "second", index: 1, source: "qrc:/qml/Common/TitleBar.qml" },
                { tag: "past the end", index: 2, source: "" },
                { tag: "negative", index: -1, source: "" }
            ]
        }

        function test_loaderViewLoadsCurrentSource(data) {
            var loader = createTemporaryObject(loaderComponent, scene, { currentIndex: data.index })
            compare(String(loader.source), data.source)
            compare(loader.item !== null, data.source !== "")
        }
    }
}
