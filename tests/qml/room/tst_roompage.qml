import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"

// The room page: its pop-up loaders follow their flags, minimise and restore
// write `chatRoomVisible` when their animations end, `roomUpdate` resets the
// page at once, and a frozen room keeps its pop-ups usable.
TestCase {
    id: testCase

    name: "RoomPage"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        HvlChatroomQmlModel.isDispatch = false
        HvlChatroomQmlModel.isPersonal = false
        HvlChatroomQmlModel.isBlindate = false
        HvlChatroomQmlModel.roomFreeze = false
        giftTreeEntry.needGuide = false
        guardMission.visible = false
        newYearModel.visible = false
        stayGodModel.visible = false
        voiceGuideModel.isVisible = false
        globalImNotify.voiceVisible = false
        sendRedPacket.visible = false
        orderSongModel.visible = false
    }

    // On the window's own content item: the test case itself is not visible,
    // and the page's restore rule depends on whether the room shows.
    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        return page
    }

    function loaders(page) {
        var found = []
        for (var i = 0; i < page.children.length; ++i) {
            var child = page.children[i]
            if (child.sourceComponent !== undefined && child.source !== undefined)
                found.push(child)
        }
        return found
    }

    function loaderOf(page, url) {
        var all = loaders(page)
        for (var i = 0; i < all.length; ++i)
            if (String(all[i].source) === url)
                return all[i]
        return null
    }

    function inner(page) {
        var item = findChild(page, "innerChatroom")
        verify(item !== null)
        return item
    }

    function test_popupLoaders_data() {
        var Q = "qrc:/qml/ChatRoom/"
        return [
            { tag: "gift-tree guide", flag: giftTreeEntry, member: "needGuide", async: true,
              urls: [Q + "Guide/GiftTreeGuidePopup.qml"], sizes: [[400, 400]] },
            { tag: "guard mission", flag: guardMission, member: "visible", async: true,
              urls: [Q + "Guard/GuardMissionFinishPopup.qml"], sizes: [[280, 370]] },
            { tag: "new year", flag: newYearModel, member: "visible", async: true,
              urls: [Q + "PopupWindow/NewYearPopup.qml"], sizes: [[400, 300]] },
            { tag: "staying talents", flag: stayGodModel, member: "visible", async: true,
              urls: [Q + "Order/StayGodList.qml"], sizes: [[312, 415]] },
            { tag: "voice-order guide", flag: voiceGuideModel, member: "isVisible", async: true,
              urls: [Q + "Voice/VoiceOrderGuide.qml"], sizes: [[312, 290]] },
            { tag: "voice-order invitation", flag: globalImNotify, member: "voiceVisible", async: true,
              urls: [Q + "Voice/VoiceOrderReceive.qml"], sizes: [[400, 289]] },
            { tag: "red packet", flag: sendRedPacket, member: "visible", async: true,
              urls: [Q + "RedPacket/SendRedPacket.qml"], sizes: [null] },
            { tag: "song ordering", flag: orderSongModel, member: "visible", async: true,
              urls: [Q + "SingList/OrderSong.qml"], sizes: [null] },
            { tag: "dispatch room", flag: HvlChatroomQmlModel, member: "isDispatch", async: false,
              urls: [Q + "Voice/GameOrderBillView.qml", Q + "LeftArea/CategoryPanel.qml",
                     Q + "DispatchNoob/NoobGuidance.qml"], sizes: [null, null, [1280, 708]] },
            { tag: "personal room", flag: HvlChatroomQmlModel, member: "isPersonal", async: false,
              urls: [Q + "PopupWindow/CreatePremade.qml"], sizes: [null] },
            { tag: "blind-date room", flag: HvlChatroomQmlModel, member: "isBlindate", async: false,
              urls: [Q + "PopupWindow/SelectBlindTime.qml", Q + "PopupWindow/BlindPKResult.qml"],
              sizes: [null, null] }
        ]
    }

    function test_popupLoaders(data) {
        var page = createPage()
        var i
        for (i = 0; i < data.urls.length; ++i)
            compare(loaderOf(page, data.urls[i]), null, data.urls[i] + " loaded before its flag")

        data.flag[data.member] = true
        var loaded = []
        for (i = 0; i < data.urls.length; ++i) {
            var loader = loaderOf(page, data.urls[i])
            verify(loader !== null, data.urls[i] + " not loading while its flag is true")
            compare(loader.asynchronous, data.async)
            tryCompare(loader, "status", Loader.Ready, 20000)
            verify(loader.item !== null)
            if (data.sizes[i] !== null) {
                compare(loader.width, data.sizes[i][0])
                compare(loader.height, data.sizes[i][1])
                // Centred in the page.
                fuzzyCompare(loader.x, (page.width - loader.width) / 2, 0.5)
                fuzzyCompare(loader.y, (page.height - loader.height) / 2, 0.5)
            }
            loaded.push(loader)
        }

        data.flag[data.member] = false
        for (i = 0; i < loaded.length; ++i) {
            compare(String(loaded[i].source), "")
            compare(loaded[i].item, null)
        }
    }

    // Documents inside the page reach it by `hvlChatroom`: a room dialog on
    // the in-page base takes the page as its parent.
    function test_dialogsReachThePage() {
        var page = createPage()
        HvlChatroomQmlModel.isBlindate = true
        var loader = loaderOf(page, "qrc:/qml/ChatRoom/PopupWindow/SelectBlindTime.qml")
        tryCompare(loader, "status", Loader.Ready, 20000)
        verify(loader.item.parentComponet === page)
    }

    // The music player window is loaded for the page's whole life once the
    // music logic is set, and stays hidden until something shows it.
    function test_musicPlayerLoadedWithItsLogic() {
        var page = createPage()
        var loader = loaderOf(page, "qrc:/qml/ChatRoom/LeftArea/MusicPlayer/MusicPlayer.qml")
        verify(loader !== null)
        compare(loader.model, MusicLogicHandler)
        compare(loader.status, Loader.Ready)
        compare(loader.item.visible, false)
    }

    function test_categoryPanelPlacement() {
        var page = createPage()
        HvlChatroomQmlModel.isDispatch = true
        var loader = loaderOf(page, "qrc:/qml/ChatRoom/LeftArea/CategoryPanel.qml")
        compare(loader.x, 16)
        compare(loader.y, 55)
    }

    function test_minimise_data() {
        return [
            { tag: "by the main view", sender: mainView },
            { tag: "by the right column", sender: RoomRightQmlModel }
        ]
    }

    function test_minimise(data) {
        var page = createPage()
        var room = inner(page)
        data.sender.showMiniSize()
        // Written only when the animation ends.
        compare(mainView.chatRoomVisible, true)
        tryCompare(mainView, "chatRoomVisible", false)
        compare(page.visible, true) // the main view binds it; the page itself does not
        compare(room.scale, 0)
        fuzzyCompare(room.opacity, 0.1, 0.001)
    }

    function test_restore_data() {
        return [
            { tag: "by the main view", restore: function() { mainView.showMaxSize() } },
            { tag: "by taking a seat while hidden", restore: function() { templateModel.selfUpSeat() } }
        ]
    }

    function test_restore(data) {
        var page = createPage()
        var room = inner(page)
        mainView.showMiniSize()
        tryCompare(mainView, "chatRoomVisible", false)
        // As the main view does: the page hides with the flag.
        page.visible = false

        data.restore()
        compare(mainView.chatRoomVisible, false)
        tryCompare(mainView, "chatRoomVisible", true)
        compare(room.scale, 1)
        compare(room.opacity, 1)
        compare(room.visible, false) // its page is still hidden here
        page.visible = true
        compare(room.visible, true)
    }

    function test_takingSeatWhileShownStartsNothing() {
        var page = createPage()
        var room = inner(page)
        // Marks that a restore, which ends at full opacity and size, would overwrite.
        room.opacity = 0.8
        room.scale = 0.9
        templateModel.selfUpSeat()
        // Longer than the restore animation.
        wait(450)
        compare(room.opacity, 0.8)
        compare(room.scale, 0.9)
        compare(mainView.chatRoomVisible, true)
    }

    function test_roomUpdateResetsAtOnce() {
        var page = createPage()
        var room = inner(page)
        mainView.showMiniSize()
        tryCompare(mainView, "chatRoomVisible", false)
        room.visible = false

        mainView.roomUpdate()
        compare(room.visible, true)
        compare(room.x, 0)
        compare(room.y, 0)
        compare(room.opacity, 1)
        compare(room.scale, 1)
    }

    function test_frozenRoomKeepsPopupsUsable() {
        var page = createPage()
        var room = inner(page)
        HvlChatroomQmlModel.roomFreeze = true
        HvlChatroomQmlModel.isBlindate = true
        compare(room.enabled, false)
        var loader = loaderOf(page, "qrc:/qml/ChatRoom/PopupWindow/SelectBlindTime.qml")
        compare(loader.enabled, true)
        HvlChatroomQmlModel.roomFreeze = false
        compare(room.enabled, true)
    }
}
