import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/PopupWindow"
import "qrc:/qml/ChatRoom/LeftArea/SeatArea"

// What the room's tip pop-ups show from their models, the invitation letter
// and the festive offer included, and the texts of the tipping pop-up.
TestCase {
    id: testCase

    name: "TipTexts"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias tips: tips
            property alias letter: letter
            property alias newYear: newYear

            width: 1280
            height: 708

            Rectangle {
                id: innerChatroom

                anchors.fill: parent
                color: "#1D1D33"

                CPInviteLetterView {
                    id: letter
                }

                PopupLoader {
                    id: tips

                    anchors.centerIn: parent
                }
            }

            Loader {
                id: newYear

                width: 400
                height: 300
                anchors.centerIn: parent
                source: newYearModel.visible ? "qrc:/qml/ChatRoom/PopupWindow/NewYearPopup.qml" : ""
            }
        }
    }

    Component {
        id: seatPage

        Item {
            id: hvlChatroom

            property alias area: area

            width: 1280
            height: 708

            SeatArea {
                id: area
            }
        }
    }

    property var saved: ({})
    readonly property var tipMembers: ["message", "icon", "overTime", "prizeDesc", "giftName", "title", "explain",
                                       "imgContents", "tabId"]
    readonly property var emojiMembers: ["unlockTitle", "emojiUrl", "emojiDesc", "unlockDesc", "buttonDesc"]

    function initTestCase() {
        var values = { tips: {}, emoji: {} }
        for (var i = 0; i < tipMembers.length; ++i)
            values.tips[tipMembers[i]] = windowTipsModel[tipMembers[i]]
        for (i = 0; i < emojiMembers.length; ++i)
            values.emoji[emojiMembers[i]] = emojiModel[emojiMembers[i]]
        values.avatar = CPInviteLetterModel.avatar
        values.nickname = cpInviteLetterView.nickname
        values.background = newYearModel.background
        saved = values
    }

    function restore() {
        for (var i = 0; i < tipMembers.length; ++i)
            windowTipsModel[tipMembers[i]] = saved.tips[tipMembers[i]]
        for (i = 0; i < emojiMembers.length; ++i)
            emojiModel[emojiMembers[i]] = saved.emoji[emojiMembers[i]]
        CPInviteLetterModel.avatar = saved.avatar
        cpInviteLetterView.nickname = saved.nickname
        newYearModel.background = saved.background
        newYearModel.visible = false
    }

    function init() {
        restore()
        fakeCallLog.clear()
        // Values the views could not show by chance.
        windowTipsModel.message = "你获得了奖品甲"
        windowTipsModel.icon = "qrc:/host/sample/user_star.png"
        windowTipsModel.overTime = "3天"
        windowTipsModel.prizeDesc = "星光头像框"
        windowTipsModel.giftName = "幸运盲盒乙"
        windowTipsModel.title = "表情标题丙"
        windowTipsModel.explain = "表情说明丁"
        windowTipsModel.imgContents = ["qrc:/host/sample/avatar.png", "qrc:/host/sample/user_moon.png"]
        emojiModel.unlockTitle = "解锁标题戊"
        emojiModel.emojiUrl = "qrc:/host/sample/user_moon.png"
        emojiModel.emojiDesc = "表情描述己"
        emojiModel.unlockDesc = "解锁条件庚"
        emojiModel.buttonDesc = "按钮辛"
        CPInviteLetterModel.avatar = "qrc:/host/sample/avatar.png"
        cpInviteLetterView.nickname = "寄信人壬"
        newYearModel.background = "qrc:/host/sample/room_party.png"
    }

    function cleanupTestCase() {
        restore()
    }

    // Every text and picture shown under `item`: texts as they read,
    // pictures by their address.
    function shown(item) {
        var found = { texts: [], pictures: [] }
        var stack = [item]
        while (stack.length > 0) {
            var next = stack.pop()
            if (!next.visible)
                continue
            if (next.text !== undefined && typeof next.text === "string" && next.text !== "")
                found.texts.push(next.text)
            var names = ["source", "cacheSource", "url", "avaImageSource", "backImageNormal"]
            for (var n = 0; n < names.length; ++n) {
                var value = next[names[n]]
                if (value !== undefined && value !== null && String(value) !== "")
                    found.pictures.push(String(value))
            }
            if (next.contentItem !== undefined && next.contentItem !== null && next.contentItem !== next)
                stack.push(next.contentItem)
            for (var i = 0; i < next.children.length; ++i)
                stack.push(next.children[i])
        }
        return found
    }

    function showTip(page, send) {
        send()
        tryCompare(page.tips, "opened", true)
        var loader = findChild(page.tips, "popupContent")
        tryCompare(loader, "status", Loader.Ready, 20000)
        return loader.item
    }

    function test_tipViews_data() {
        return [
            { tag: "prize", send: function() { windowTipsModel.popupShow(1) },
              texts: ["恭喜", "你获得了奖品甲", "3天", "星光头像框"],
              pictures: ["qrc:/host/sample/user_star.png", "qrc:/resource/chatroom/gift/overTimebg.png",
                         "qrc:/resource/chatroom/gift/img_flowerfly.png"] },
            { tag: "blind box", send: function() { windowTipsModel.popupShow(2) },
              texts: ["恭喜", "你获得了奖品甲", "幸运盲盒乙", "去兑换"],
              pictures: ["qrc:/host/sample/user_star.png", "qrc:/resource/chatroom/gift/img_flowerfly.png"] },
            { tag: "new emojis", send: function() { windowTipsModel.popupShow(3) },
              texts: ["表情标题丙", "表情说明丁", "去互动", "取消"],
              pictures: ["qrc:/host/sample/avatar.png", "qrc:/host/sample/user_moon.png"] },
            { tag: "emoji unlock", send: function() { emojiModel.popupShow() },
              texts: ["解锁标题戊", "表情描述己", "解锁条件庚", "按钮辛", "取消"],
              pictures: ["qrc:/host/sample/user_moon.png"] }
        ]
    }

    function test_tipViews(data) {
        var page = createTemporaryObject(roomPage, testCase.parent)
        var view = showTip(page, data.send)
        var found = shown(view)
        for (var i = 0; i < data.texts.length; ++i)
            verify(found.texts.indexOf(data.texts[i]) >= 0, "shows \"" + data.texts[i] + "\": " + found.texts)
        for (i = 0; i < data.pictures.length; ++i)
            verify(found.pictures.indexOf(data.pictures[i]) >= 0, "shows " + data.pictures[i] + ": " + found.pictures)
    }

    // A new emoji tip shows one picture per address the model gives.
    function test_emojiTipPictures_data() {
        return [
            { tag: "one", pictures: ["qrc:/host/sample/avatar.png"] },
            { tag: "three", pictures: ["qrc:/host/sample/avatar.png", "qrc:/host/sample/user_moon.png",
                                       "qrc:/host/sample/user_star.png"] }
        ]
    }

    function test_emojiTipPictures(data) {
        windowTipsModel.imgContents = data.pictures
        var page = createTemporaryObject(roomPage, testCase.parent)
        var found = shown(showTip(page, function() { windowTipsModel.popupShow(3) }))
        var count = 0
        for (var i = 0; i < found.pictures.length; ++i)
            if (found.pictures[i].indexOf("qrc:/host/sample/") === 0)
                ++count
        compare(count, data.pictures.length)
    }

    function test_invitationLetter() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        cpInviteLetterView.newInviteLetter()
        verify(page.letter.visible)
        var found = shown(page.letter.contentItem !== undefined && page.letter.contentItem !== null
                          ? page.letter.contentItem : page.letter)
        var expected = ["寄信人壬", "我的心里还空着，你来吗？", "跟我绑定CP吧～"]
        for (var i = 0; i < expected.length; ++i)
            verify(found.texts.indexOf(expected[i]) >= 0, "shows \"" + expected[i] + "\": " + found.texts)
        var pictures = ["qrc:/host/sample/avatar.png", "qrc:/resource/chatroom/cp/pic_cp_gift_box_3.png",
                        "qrc:/resource/chatroom/cp/btn_open_invitation.png"]
        for (i = 0; i < pictures.length; ++i)
            verify(found.pictures.indexOf(pictures[i]) >= 0, "shows " + pictures[i] + ": " + found.pictures)
        page.letter.close()
    }

    function test_newYearOffer() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        newYearModel.visible = true
        tryCompare(page.newYear, "status", Loader.Ready, 20000)
        var offer = page.newYear.item
        tryCompare(offer, "opened", true)
        var found = shown(offer.contentItem)
        var pictures = ["qrc:/host/sample/room_party.png", "qrc:/resource/chatroom/guide/dress.png",
                        "qrc:/resource/chatroom/guide/get.png"]
        for (var i = 0; i < pictures.length; ++i)
            verify(found.pictures.indexOf(pictures[i]) >= 0, "shows " + pictures[i] + ": " + found.pictures)
        newYearModel.visible = false
    }

    // The tipping pop-up's texts, each in its place from the top.
    function test_tippingPopupTexts() {
        var area = createTemporaryObject(seatPage, testCase.parent).area
        var popup = findChild(area, "rewardTip")
        verify(popup !== null)
        RoomSeatAreaModel.firstInviteReward("1001")
        tryCompare(popup, "opened", true)
        var content = popup.contentItem
        var texts = {}
        var stack = [content]
        while (stack.length > 0) {
            var next = stack.pop()
            if (next.text !== undefined && typeof next.text === "string" && next.text !== "")
                texts[next.text] = next
            for (var i = 0; i < next.children.length; ++i)
                stack.push(next.children[i])
        }
        var title = texts["开启打赏"]
        verify(title !== undefined, Object.keys(texts))
        compare(title.y, 25)
        compare(title.font.pixelSize, 16)
        verify(Qt.colorEqual(title.color, "#D4D4D5"))
        var explain = texts["点歌厅主播可对房间卖上用户开启打赏，开启后，将在房间内出现礼物打赏面板，供用户快速对其打赏。"]
        verify(explain !== undefined, Object.keys(texts))
        compare(explain.y, 58)
        compare(explain.width, 400 - 56)
        compare(explain.font.pixelSize, 14)
        verify(Qt.colorEqual(explain.color, "#A2A3A5"))
        var confirm = texts["确认开启"]
        var cancel = texts["取消"]
        verify(confirm !== undefined && cancel !== undefined, Object.keys(texts))
        var note = texts["Tips：每次开启后需冷却5分钟后，方可再次开启"]
        verify(note !== undefined, Object.keys(texts))
        compare(note.font.pixelSize, 12)
        verify(Qt.colorEqual(note.color, "#747578"))
        compare(note.mapToItem(content, 0, 0).y + note.height, content.height - 28)
        var confirmButton = findChild(content, "confirmReward")
        compare(confirmButton.mapToItem(content, 0, 0).y, 298)
        mouseClick(findChild(content, "cancelReward"))
        tryCompare(popup, "visible", false)
    }
}
