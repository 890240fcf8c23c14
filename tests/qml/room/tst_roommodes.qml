import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/PopupWindow"
import "qrc:/qml/ChatRoom/DispatchNoob"

// The personal room's mode window, the dispatch guide over the room page and
// its category panel, and the blessing-wall announcement.
TestCase {
    id: testCase

    name: "RoomModes"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page: what the mode window and the guide reach.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias modeWindow: modeWindow
            property alias guide: guide
            property alias panelLoader: categoryPanel
            property alias giftTreeGuide: giftTreeGuide

            width: 1280
            height: 708

            Rectangle {
                id: innerChatroom

                anchors.fill: parent
                color: "#1D1D33"
            }

            SwitchPersonalMode {
                id: modeWindow
            }

            Loader {
                id: categoryPanel

                x: 16
                y: 55
                source: "qrc:/qml/ChatRoom/LeftArea/CategoryPanel.qml"
            }

            NoobGuidance {
                id: guide

                anchors.fill: parent
            }

            Loader {
                id: giftTreeGuide

                width: 400
                height: 400
                anchors.centerIn: parent
                source: giftTreeEntry.needGuide ? "qrc:/qml/ChatRoom/Guide/GiftTreeGuidePopup.qml" : ""
            }
        }
    }

    // The guide over a page whose category panel is not loaded.
    Component {
        id: pageWithoutPanel

        Item {
            id: hvlChatroom

            property alias guide: guide

            width: 1280
            height: 708

            Rectangle {
                id: innerChatroom

                anchors.fill: parent
            }

            Loader {
                id: categoryPanel
            }

            NoobGuidance {
                id: guide

                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: enterRoomReady

        target: OrderDataTransfer
        signalName: "sigEnterRoomReady"
    }

    readonly property int autoClose: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function init() {
        fakeCallLog.clear()
        enterRoomReady.clear()
        RoomToolBarQmlModel.curPersonalMode = 7
        RoomToolBarQmlModel.selectedMode = 7
        RoomToolBarQmlModel.selectedIdx = 0
        DispatchAreaQmlModel.isplaying = false
        DispatchAreaQmlModel.afterShow = false
        CategoryPanelQmlModel.showPanel = false
        CategoryPanelQmlModel.firstIn = false
        giftTreeEntry.needGuide = false
    }

    function createPage() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        tryCompare(page.panelLoader, "status", Loader.Ready, 20000)
        return page
    }

    function all(item, name, found) {
        found = found || []
        if (item.objectName === name)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            all(item.children[i], name, found)
        return found
    }

    function test_showStartsOnTheRoomsMode() {
        var page = createPage()
        RoomToolBarQmlModel.selectedMode = 9
        RoomToolBarQmlModel.selectedIdx = 2
        page.modeWindow.show()
        compare(RoomToolBarQmlModel.selectedMode, 7)
        compare(RoomToolBarQmlModel.selectedIdx, 2, "the highlighted index is kept")
        compare(page.modeWindow.windowTitle, RoomToolBarQmlModel.modeWndtitle)
        var marks = all(page.modeWindow, "selectedMark")
        compare(marks.length, 3)
        compare([marks[0].visible, marks[1].visible, marks[2].visible], [true, false, false])
    }

    function test_confirm_data() {
        return [
            { tag: "current mode only closes", pick: 0, switched: null, introduced: false },
            { tag: "intimate mode opens the introduction", pick: 2, switched: null, introduced: true },
            { tag: "another mode switches", pick: 1, switched: [8], introduced: false }
        ]
    }

    function test_confirm(data) {
        var page = createPage()
        var window = page.modeWindow
        window.show()
        mouseClick(all(window, "modeIcon")[data.pick])
        compare(RoomToolBarQmlModel.selectedMode, RoomToolBarQmlModel.personalModes[data.pick].type)
        compare(RoomToolBarQmlModel.selectedIdx, data.pick)
        compare(findChild(window, "modeDesc").text, RoomToolBarQmlModel.personalModes[data.pick].desc)

        mouseClick(findChild(window, "confirmButton"))
        compare(window.visible, false)
        if (data.switched === null)
            compare(fakeCallLog.countOf("RoomToolBarQmlModel", "switchRoomMode"), 0)
        else
            compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "switchRoomMode"), data.switched)
        compare(findChild(page, "intimateModeIntroduce").visible, data.introduced)
    }

    function test_guideStart() {
        var page = createPage()
        var panel = page.panelLoader.item
        compare(page.guide.step, -1)
        compare(findChild(page.guide, "dimLayer").visible, false)

        CategoryPanelQmlModel.showNoobGuidance()
        compare(page.guide.step, 0)
        tryCompare(panel, "opened", true)
        compare(panel.canClick, false)
        compare(panel.closePolicy, Popup.NoAutoClose)
        compare(findChild(page.guide, "dimLayer").visible, true)

        // Held open: a press outside does not close it.
        mouseClick(page, 900, 600)
        compare(panel.visible, true)
    }

    function test_guideSteps_data() {
        return [
            { tag: "step 1", step: 1, hole: [283, 708 - 39, 60, 28, 14], bubble: [128, 708 - 138, 214, 40],
              text: "点击「我要点单」，申请上麦", button: "下一步" },
            { tag: "step 2", step: 2, hole: [64, 58, 297, 104, 16], bubble: [107, 199, 242, 60],
              text: "成功上麦后，主持将询问并发布你的要求", button: "下一步" },
            { tag: "step 3", step: 3, hole: [8, 154, 408, 200, 16], bubble: [166, 411, 242, 60],
              text: "需求发布后，大神会逐个试音，供你挑选", button: "我知道了" }
        ]
    }

    function test_guideSteps(data) {
        var page = createPage()
        var panel = page.panelLoader.item
        CategoryPanelQmlModel.showNoobGuidance()
        tryCompare(panel, "opened", true)
        for (var i = 0; i < data.step; ++i)
            mouseClick(findChild(page.guide, "nextButton"))
        compare(page.guide.step, data.step)

        tryCompare(panel, "visible", false)
        compare(panel.canClick, true)
        compare(panel.closePolicy, autoClose)

        var hole = findChild(page.guide, "cutOut")
        compare([hole.x, hole.y, hole.width, hole.height, hole.radius], data.hole)
        var bubble = findChild(page.guide, "bubble")
        compare([bubble.x, bubble.y, bubble.width, bubble.height], data.bubble)
        compare(findChild(page.guide, "bubbleText").text, data.text)
        compare(findChild(page.guide, "nextButton").text, data.button)
    }

    function test_firstCutOutFollowsTheDispatch_data() {
        return [
            { tag: "idle", playing: false, x: 257 },
            { tag: "dispatch running", playing: true, x: 233 }
        ]
    }

    function test_firstCutOutFollowsTheDispatch(data) {
        var page = createPage()
        CategoryPanelQmlModel.showNoobGuidance()
        DispatchAreaQmlModel.isplaying = data.playing
        var hole = findChild(page.guide, "cutOut")
        compare([hole.x, hole.y, hole.width, hole.height, hole.radius], [data.x, 17, 72, 28, 19])
        compare(findChild(page.guide, "bubble").y, page.panelLoader.item.height + 115)
    }

    function test_guideEnd_data() {
        return [
            { tag: "order card waiting", afterShow: true, ready: 1 },
            { tag: "nothing waiting", afterShow: false, ready: 0 }
        ]
    }

    function test_guideEnd(data) {
        var page = createPage()
        CategoryPanelQmlModel.showNoobGuidance()
        for (var i = 0; i < 3; ++i)
            mouseClick(findChild(page.guide, "nextButton"))
        compare(page.guide.step, 3)
        DispatchAreaQmlModel.afterShow = data.afterShow
        enterRoomReady.clear()

        mouseClick(findChild(page.guide, "nextButton"))
        compare(page.guide.step, 4)
        compare(findChild(page.guide, "dimLayer").visible, false)
        compare(findChild(page.guide, "bubble").visible, false)
        compare(enterRoomReady.count, data.ready)
        compare(DispatchAreaQmlModel.afterShow, false)
    }

    function test_guideWithoutPanel() {
        var page = createTemporaryObject(pageWithoutPanel, testCase.parent)
        CategoryPanelQmlModel.showNoobGuidance()
        compare(page.guide.step, 0)
        for (var i = 0; i < 4; ++i)
            mouseClick(findChild(page.guide, "nextButton"))
        compare(page.guide.step, 4)
    }

    function test_giftTreeGuide() {
        var page = createPage()
        giftTreeEntry.needGuide = true
        tryCompare(page.giftTreeGuide, "status", Loader.Ready, 20000)
        var popup = page.giftTreeGuide.item
        tryCompare(popup, "opened", true)
        compare(popup.closePolicy, Popup.NoAutoClose)

        mouseClick(findChild(popup, "knownButton"))
        compare(giftTreeEntry.needGuide, false)
        compare(page.giftTreeGuide.item, null)
    }
}
