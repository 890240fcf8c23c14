import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea/Toolbar"
import "qrc:/qml/ChatRoom/LeftArea/SeatArea"
import "qrc:/qml/ChatRoom/RightArea"

// The room page is built in the background while the user may already be
// entering another room, so the room's kind can turn while a part is half
// built. Each part below is built with the kind turning after its Loaders
// have read it and before they complete: a Loader left without a document
// must stay empty and quiet, and one given its document must load it.
TestCase {
    id: testCase

    name: "KindWhileBuilt"
    when: windowShown
    width: 1280
    height: 708

    // The flag being turned, the value it had when the build began and the
    // value it ends with; set before each build.
    property string flag: ""
    property bool ended: false

    Component {
        id: toolBarPage

        Item {
            id: hvlChatroom

            property alias part: part

            width: 1280
            height: 708

            Loader {
                id: musicPlayer
            }

            RoomToolBar {
                id: part

                y: 658
                width: 425
            }

            // Last, so it turns the flag once the part's bindings have read it
            // and before the part's Loaders complete.
            Binding {
                target: HvlChatroomQmlModel
                property: testCase.flag
                value: testCase.ended
            }
        }
    }

    Component {
        id: seatAreaPage

        Item {
            id: hvlChatroom

            property alias part: part

            width: 1280
            height: 708

            SeatArea {
                id: part
            }

            Binding {
                target: HvlChatroomQmlModel
                property: testCase.flag
                value: testCase.ended
            }
        }
    }

    Component {
        id: inputPage

        Item {
            id: hvlChatroom

            property alias part: part

            width: 1280
            height: 708

            RoomInputArea {
                id: part

                width: 400
                height: 160
            }

            Binding {
                target: HvlChatroomQmlModel
                property: testCase.flag
                value: testCase.ended
            }
        }
    }

    function init() {
        HvlChatroomQmlModel.isRadio = false
        HvlChatroomQmlModel.isDispatch = false
        HvlChatroomQmlModel.isPersonal = false
        HvlChatroomQmlModel.isBlindate = false
    }

    function cleanup() {
        init()
    }

    function test_aLoaderFollowsTheKindItEndsWith_data() {
        var loaders = [
            { tag: "dispatch room: order window", page: toolBarPage, flag: "isDispatch", loader: "orderWindow",
              source: "qrc:/qml/ChatRoom/Order/PushOrderView.qml" },
            { tag: "dispatch room: voice order window", page: toolBarPage, flag: "isDispatch", loader: "voiceOrderWindow",
              source: "qrc:/qml/ChatRoom/Voice/PushVoiceOrderView.qml" },
            { tag: "personal room: room-mode window", page: toolBarPage, flag: "isPersonal", loader: "roomModeWindow",
              source: "qrc:/qml/ChatRoom/PopupWindow/SwitchPersonalMode.qml" },
            { tag: "personal room: gift tree entry", page: seatAreaPage, flag: "isPersonal", loader: "giftTreeLoader",
              source: "qrc:/qml/ChatRoom/LeftArea/ManyEntry/GiftTreeEntry.qml" },
            { tag: "radio room: guard entry", page: inputPage, flag: "isRadio", loader: "guardEntry",
              source: "qrc:/qml/ChatRoom/Guard/GuardTagEntry.qml" }
        ]
        var rows = []
        for (var i = 0; i < loaders.length; ++i) {
            for (var entered = 0; entered < 2; ++entered) {
                var row = Object.assign({}, loaders[i])
                row.tag = (entered ? "entered while built, " : "left while built, ") + row.tag
                row.entered = entered === 1
                rows.push(row)
            }
        }
        return rows
    }

    function test_aLoaderFollowsTheKindItEndsWith(data) {
        // The flag ends as the row says; it begins the other way.
        testCase.flag = data.flag
        testCase.ended = data.entered
        HvlChatroomQmlModel[data.flag] = !data.entered
        var page = createTemporaryObject(data.page, testCase.parent)
        verify(page !== null)
        compare(HvlChatroomQmlModel[data.flag], data.entered)
        var loader = findChild(page.part, data.loader)
        verify(loader !== null, data.loader)
        if (data.entered) {
            compare(String(loader.source), data.source)
            tryCompare(loader, "status", Loader.Ready, 20000)
            verify(loader.item !== null)
        } else {
            compare(String(loader.source), "")
            compare(loader.status, Loader.Null)
            compare(loader.item, null)
        }
    }
}
