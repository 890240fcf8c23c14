import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea/Toolbar"

// The room's tool bar: the up-seat buttons built from the model's JSON, the
// speaker and microphone with their sliders, the music box, the room-mode
// window, the music entry, the dispatch and leave-seat buttons; and the
// sound-effect window's pitch and its two preset groups.
TestCase {
    id: testCase

    name: "ToolBar"
    when: windowShown
    width: 1280
    height: 708

    readonly property string threeSeats: JSON.stringify({ info: { seatUpConfigs: [
        { takeName: "上麦", seatType: 3, extra: "ignored" },
        { takeName: "上老板位", seatType: 1 },
        { takeName: "排麦", seatType: "queue" }] } })
    readonly property string oneSeat: JSON.stringify({ info: { seatUpConfigs: [
        { takeName: "抢麦", seatType: 7 }] } })

    // Stands for the room page: the bar at the bottom of its left column and
    // the page's music player Loader, whose window records `show`.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias bar: bar
            property alias player: musicPlayer

            width: 1280
            height: 708

            Loader {
                id: musicPlayer

                sourceComponent: Item {
                    function show() {
                        fakeCallLog.record("musicPlayer", "show", [])
                    }
                }
            }

            RoomToolBar {
                id: bar

                y: 658
                width: 425
            }
        }
    }

    Component {
        id: dialogPage

        Item {
            id: hvlChatroom

            property alias dialog: dialog

            width: 1280
            height: 708

            SoundEffectDialog {
                id: dialog
            }
        }
    }

    SignalSpy {
        id: initDisptop

        target: OrderDataTransfer
        signalName: "sigInitDisptop"
    }

    function init() {
        fakeCallLog.clear()
        initDisptop.clear()
        RoomToolBarQmlModel.seatConfigs = threeSeats
        RoomToolBarQmlModel.speakVolume = 80
        RoomToolBarQmlModel.micVolume = 60
        RoomToolBarQmlModel.micMute = false
        RoomToolBarQmlModel.micBtnVisible = true
        RoomToolBarQmlModel.micBtnEnble = true
        RoomToolBarQmlModel.musicboxVisible = true
        RoomToolBarQmlModel.switchModelBtnVisible = false
        RoomToolBarQmlModel.isRoomMaster = false
        RoomToolBarQmlModel.upSeatVisible = true
        RoomToolBarQmlModel.patchVisible = false
        RoomToolBarQmlModel.downSeatVisible = false
        vuradirLogicHandler.ffCurHostIsAtRoom = true
        HvlChatroomQmlModel.isPersonal = false
        HvlChatroomQmlModel.isBlindate = false
        HvlChatroomQmlModel.isDispatch = false
        RoomTitileBarQmlModel.isPremadeMode = false
        ChatRoomIntimatModel.isNoiseClose = true
        MusicLogicHandler.showRedPoint = false
        OrderDataTransfer.roomType = 1
    }

    function createPage(component) {
        var page = createTemporaryObject(component || roomPage, testCase.parent)
        verify(page !== null)
        return page
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function upSeatButtons(bar) {
        return child(bar, "upSeatRow").children
    }

    function describe(buttons) {
        var out = []
        for (var i = 0; i < buttons.length; ++i)
            out.push([buttons[i].textStr, buttons[i].btnId])
        return out
    }

    function methods(object) {
        return fakeCallLog.callsOf(object).map(function (call) { return [call.method].concat(call.args) })
    }

    // Up-seat buttons

    function test_upSeatButtons_data() {
        return [
            { tag: "three elements", configs: threeSeats,
              buttons: [["上麦", 3], ["上老板位", 1], ["排麦", "queue"]] },
            { tag: "one element", configs: oneSeat, buttons: [["抢麦", 7]] },
            { tag: "empty list", configs: '{"info":{"seatUpConfigs":[]}}', buttons: [] },
            { tag: "not JSON", configs: '{"info": {"seatUpConfigs": [', buttons: [] },
            { tag: "empty text", configs: "", buttons: [] },
            { tag: "no info", configs: '{"seatUpConfigs":[{"takeName":"上麦","seatType":1}]}', buttons: [] },
            { tag: "info without seatUpConfigs", configs: '{"info":{"seats":[]}}', buttons: [] },
            { tag: "seatUpConfigs not a list", configs: '{"info":{"seatUpConfigs":{"takeName":"上麦"}}}', buttons: [] },
            { tag: "JSON null", configs: "null", buttons: [] },
            { tag: "null element skipped", configs: '{"info":{"seatUpConfigs":[null,{"takeName":"上麦","seatType":2}]}}',
              buttons: [["上麦", 2]] }
        ]
    }

    // Every configuration replaces the buttons of the one before it, whether
    // it comes as the model's text or with the model's signal.
    function test_upSeatButtons(data) {
        RoomToolBarQmlModel.seatConfigs = oneSeat
        var bar = createPage().bar
        compare(describe(upSeatButtons(bar)), [["抢麦", 7]])

        RoomToolBarQmlModel.seatConfigs = data.configs
        compare(describe(upSeatButtons(bar)), data.buttons)

        RoomToolBarQmlModel.sigAddUpSeatButton(threeSeats)
        compare(upSeatButtons(bar).length, 3)
        RoomToolBarQmlModel.sigAddUpSeatButton(data.configs)
        compare(describe(upSeatButtons(bar)), data.buttons)
    }

    function test_upSeatButtonsInRowOrder() {
        var bar = createPage().bar
        var buttons = upSeatButtons(bar)
        waitForRendering(bar)
        verify(buttons[0].x < buttons[1].x && buttons[1].x < buttons[2].x)
        for (var i = 0; i < buttons.length; ++i)
            compare(buttons[i].y + buttons[i].height / 2, child(bar, "upSeatRow").height / 2)
    }

    function test_upSeatClickReportsItsOwnSeat_data() {
        return [ { tag: "first", index: 0 }, { tag: "second", index: 1 }, { tag: "third", index: 2 } ]
    }

    function test_upSeatClickReportsItsOwnSeat(data) {
        RoomToolBarQmlModel.patchVisible = true
        RoomToolBarQmlModel.downSeatVisible = true
        var bar = createPage().bar
        waitForRendering(bar)
        var button = upSeatButtons(bar)[data.index]
        var corner = button.mapToGlobal(0, 0)
        mouseClick(button)
        compare(methods("RoomToolBarQmlModel"), [["onUpSeatClicked", button.btnId, corner.x, corner.y]])

        // The other buttons of the right row are not up-seat buttons.
        fakeCallLog.clear()
        mouseClick(child(bar, "dispatchBtn"))
        mouseClick(child(bar, "downSeatBtn"))
        compare(fakeCallLog.countOf("RoomToolBarQmlModel", "onUpSeatClicked"), 0)
    }

    // Speaker and microphone

    function test_speakerCheckedAtZeroVolume() {
        var bar = createPage().bar
        var speak = child(bar, "speakBtn")
        var adjuster = child(bar, "speakAdjuster")
        verify(!speak.checked)
        compare(child(adjuster.contentItem, "slider").value, 80)

        adjuster.setVolume(0)
        verify(speak.checked)
        adjuster.setVolume(35)
        verify(!speak.checked)
        compare(methods("RoomToolBarQmlModel"), [["OnSpeakVolumeChanged", 0], ["OnSpeakVolumeChanged", 35]])
    }

    function test_speakerStartsCheckedWhenSilent() {
        RoomToolBarQmlModel.speakVolume = 0
        verify(child(createPage().bar, "speakBtn").checked)
    }

    function test_sliderFollowsModel_data() {
        return [
            { tag: "speaker", adjuster: "speakAdjuster", volume: "speakVolume", method: "OnSpeakVolumeChanged" },
            { tag: "microphone", adjuster: "micAdjuster", volume: "micVolume", method: "OnMicVolumeChanged" }
        ]
    }

    function test_sliderFollowsModel(data) {
        var bar = createPage().bar
        var adjuster = child(bar, data.adjuster)
        var slider = child(adjuster.contentItem, "slider")
        compare(slider.from, 0)
        compare(slider.to, 100)

        RoomToolBarQmlModel[data.volume] = 20
        compare(slider.value, 20)
        adjuster.setVolume(55)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", data.method), [55])
    }

    function test_dragSliderToZero() {
        var bar = createPage().bar
        var speak = child(bar, "speakBtn")
        var adjuster = child(bar, "speakAdjuster")
        adjuster.open()
        var slider = child(adjuster.contentItem, "slider")
        waitForRendering(slider)
        mouseDrag(slider, slider.width / 2, slider.height / 2, 0, slider.height)
        compare(slider.value, 0)
        verify(speak.checked)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", "OnSpeakVolumeChanged"), [0])
    }

    function test_hoverSwitchesSliders() {
        var bar = createPage().bar
        var speak = child(bar, "speakBtn")
        var mic = child(bar, "micBtn")
        var speakAdjuster = child(bar, "speakAdjuster")
        var micAdjuster = child(bar, "micAdjuster")
        waitForRendering(bar)

        mouseMove(speak, 14, 14)
        tryCompare(speakAdjuster, "opened", true)
        verify(!micAdjuster.visible)
        // Right above its button, centred on it.
        var top = speakAdjuster.contentItem.mapToItem(speak, 0, 0)
        compare(top.x + speakAdjuster.width / 2, speak.width / 2)
        compare(top.y + speakAdjuster.height, 0)

        mouseMove(mic, 14, 14)
        tryCompare(micAdjuster, "opened", true)
        verify(!speakAdjuster.visible)

        mouseMove(speak, 14, 14)
        tryCompare(speakAdjuster, "opened", true)
        verify(!micAdjuster.visible)
    }

    function test_buttonsReportCheckedState_data() {
        return [
            { tag: "speaker", button: "speakBtn", method: "onSoundBtnClicked" },
            { tag: "microphone", button: "micBtn", method: "onMicBtnClicked" }
        ]
    }

    function test_buttonsReportCheckedState(data) {
        var bar = createPage().bar
        var button = child(bar, data.button)
        waitForRendering(bar)
        mouseClick(button)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", data.method), [true])
        mouseClick(button)
        compare(fakeCallLog.lastArgs("RoomToolBarQmlModel", data.method), [false])
    }

    function test_microphoneCheckedByMute() {
        var mic = child(createPage().bar, "micBtn")
        verify(!mic.checked)
        RoomToolBarQmlModel.micMute = true
        verify(mic.checked)
    }

    function test_flags_data() {
        return [
            { tag: "host at room", atRoom: true, enabled: ["speakBtn", "micBtn", "musicBoxBtn", "upSeatRow", "downSeatBtn"] },
            { tag: "host away", atRoom: false, enabled: [] },
        ]
    }

    // The host's presence enables the sound buttons, the music box and the
    // seat buttons; the room-mode, music and dispatch buttons stay enabled.
    function test_flags(data) {
        vuradirLogicHandler.ffCurHostIsAtRoom = data.atRoom
        var bar = createPage().bar
        var gated = ["speakBtn", "micBtn", "musicBoxBtn", "upSeatRow", "downSeatBtn"]
        for (var i = 0; i < gated.length; ++i)
            compare(child(bar, gated[i]).enabled, data.enabled.indexOf(gated[i]) >= 0, gated[i])
        var always = ["roomModeBtn", "musicBtn", "dispatchBtn"]
        for (var j = 0; j < always.length; ++j)
            verify(child(bar, always[j]).enabled, always[j])
    }

    function test_visibilityFlags_data() {
        return [
            { tag: "microphone", flag: "micBtnVisible", item: "micBtn" },
            { tag: "music box", flag: "musicboxVisible", item: "musicBoxBtn" },
            { tag: "room mode", flag: "switchModelBtnVisible", item: "roomModeBtn" },
            { tag: "up-seat row", flag: "upSeatVisible", item: "upSeatRow" },
            { tag: "dispatch", flag: "patchVisible", item: "dispatchBtn" },
            { tag: "leave seat", flag: "downSeatVisible", item: "downSeatBtn" }
        ]
    }

    function test_visibilityFlags(data) {
        var item = child(createPage().bar, data.item)
        RoomToolBarQmlModel[data.flag] = true
        verify(item.visible)
        RoomToolBarQmlModel[data.flag] = false
        verify(!item.visible)
    }

    function test_microphoneNeedsItsOwnFlag() {
        RoomToolBarQmlModel.micBtnEnble = false
        var bar = createPage().bar
        verify(!child(bar, "micBtn").enabled)
        verify(child(bar, "speakBtn").enabled)
    }

    // Music box

    function test_musicBox_data() {
        return [
            { tag: "reverb", row: 0, reported: true },
            { tag: "sound effects", row: 1, reported: false },
            { tag: "accompaniment", row: 2, reported: true }
        ]
    }

    function test_musicBox(data) {
        var bar = createPage().bar
        var button = child(bar, "musicBoxBtn")
        var box = child(bar, "musicBox")
        waitForRendering(bar)
        mouseClick(button)
        tryCompare(box, "opened", true)
        verify(button.checked)
        // Above its button, centred on it.
        var top = box.contentItem.mapToItem(button, 0, 0)
        compare(top.x + box.width / 2, button.width / 2)
        compare(top.y + box.height, 0)

        mouseClick(child(box.contentItem, "row" + data.row))
        var soundEffect = child(box.contentItem, "soundEffect")
        if (data.reported) {
            compare(methods("RoomToolBarQmlModel"), [["OnMusicBoxClicked", data.row]])
            tryCompare(box, "visible", false)
            verify(!soundEffect.visible)
        } else {
            compare(fakeCallLog.countOf("RoomToolBarQmlModel", "OnMusicBoxClicked"), 0)
            verify(soundEffect.visible)
            verify(box.opened)
        }
    }

    // Room mode

    function test_roomModeWindow_data() {
        return [
            { tag: "personal", personal: true, blind: false, source: "qrc:/qml/ChatRoom/PopupWindow/SwitchPersonalMode.qml" },
            { tag: "personal before blind-date", personal: true, blind: true, source: "qrc:/qml/ChatRoom/PopupWindow/SwitchPersonalMode.qml" },
            { tag: "blind-date", personal: false, blind: true, source: "qrc:/qml/ChatRoom/PopupWindow/SwitchBlindMode.qml" },
            { tag: "other room", personal: false, blind: false, source: "" }
        ]
    }

    function test_roomModeWindow(data) {
        HvlChatroomQmlModel.isPersonal = data.personal
        HvlChatroomQmlModel.isBlindate = data.blind
        RoomToolBarQmlModel.switchModelBtnVisible = true
        var bar = createPage().bar
        var loader = child(bar, "roomModeWindow")
        compare(loader.source.toString(), data.source)
        waitForRendering(bar)
        mouseClick(child(bar, "roomModeBtn"))
        if (data.source !== "")
            verify(loader.item.visible)
    }

    // Music entry

    function test_musicButtonVisible_data() {
        return [
            { tag: "personal master", personal: true, master: true, premade: false, visible: true },
            { tag: "premade", personal: true, master: true, premade: true, visible: false },
            { tag: "not master", personal: true, master: false, premade: false, visible: false },
            { tag: "not personal", personal: false, master: true, premade: false, visible: false }
        ]
    }

    function test_musicButtonVisible(data) {
        HvlChatroomQmlModel.isPersonal = data.personal
        RoomToolBarQmlModel.isRoomMaster = data.master
        RoomTitileBarQmlModel.isPremadeMode = data.premade
        compare(child(createPage().bar, "musicBtn").visible, data.visible)
    }

    function test_musicButtonRedPoint() {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        var point = child(createPage().bar, "redPoint")
        verify(!point.visible)
        MusicLogicHandler.showRedPoint = true
        verify(point.visible)
        compare([point.width, point.height, point.radius], [8, 8, 4])
    }

    function test_musicButtonOpensPlayer_data() {
        return [
            { tag: "white noise off", noiseClose: true,
              calls: [["musicPlayer", "show"], ["MusicLogicHandler", "onEntryClicked"]] },
            // The logic calls the opening back; the view opens nothing itself.
            { tag: "white noise on", noiseClose: false,
              calls: [["MusicLogicHandler", "ensureWhiteNoise"], ["musicPlayer", "show"], ["MusicLogicHandler", "onEntryClicked"]] }
        ]
    }

    function test_musicButtonOpensPlayer(data) {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        ChatRoomIntimatModel.isNoiseClose = data.noiseClose
        var bar = createPage().bar
        waitForRendering(bar)
        mouseClick(child(bar, "musicBtn"))
        var calls = fakeCallLog.calls().map(function (call) { return [call.object, call.method] })
        compare(calls, data.calls)
    }

    // Dispatch and leave seat

    function test_dispatchButton_data() {
        return [
            // The button emits it for the voice window only; either window
            // emits it again as it shows.
            { tag: "voice dispatch room", roomType: 2, signals: 2, voice: true },
            { tag: "other dispatch room", roomType: 1, signals: 1, voice: false }
        ]
    }

    function test_dispatchButton(data) {
        HvlChatroomQmlModel.isDispatch = true
        RoomToolBarQmlModel.patchVisible = true
        OrderDataTransfer.roomType = data.roomType
        var bar = createPage().bar
        var voiceWindow = child(bar, "voiceOrderWindow")
        var plainWindow = child(bar, "orderWindow")
        compare(voiceWindow.source.toString(), "qrc:/qml/ChatRoom/Voice/PushVoiceOrderView.qml")
        compare(plainWindow.source.toString(), "qrc:/qml/ChatRoom/Order/PushOrderView.qml")
        waitForRendering(bar)

        mouseClick(child(bar, "dispatchBtn"))
        compare(initDisptop.count, data.signals)
        compare(voiceWindow.item.visible, data.voice)
        compare(plainWindow.item.visible, !data.voice)
        voiceWindow.item.hide()
        plainWindow.item.hide()
    }

    function test_orderWindowsOnlyInDispatchRooms() {
        var bar = createPage().bar
        compare(child(bar, "voiceOrderWindow").status, Loader.Null)
        compare(child(bar, "orderWindow").status, Loader.Null)
    }

    function test_leaveSeatVisible_data() {
        return [
            { tag: "premade master", premade: true, master: true, down: true, visible: false },
            { tag: "premade guest", premade: true, master: false, down: true, visible: true },
            { tag: "premade guest, not seated", premade: true, master: false, down: false, visible: false },
            { tag: "master elsewhere", premade: false, master: true, down: true, visible: true },
            { tag: "not seated", premade: false, master: false, down: false, visible: false }
        ]
    }

    function test_leaveSeatVisible(data) {
        RoomTitileBarQmlModel.isPremadeMode = data.premade
        RoomToolBarQmlModel.isRoomMaster = data.master
        RoomToolBarQmlModel.downSeatVisible = data.down
        compare(child(createPage().bar, "downSeatBtn").visible, data.visible)
    }

    function test_leaveSeatClick() {
        RoomToolBarQmlModel.downSeatVisible = true
        var bar = createPage().bar
        waitForRendering(bar)
        mouseClick(child(bar, "downSeatBtn"))
        compare(methods("RoomToolBarQmlModel"), [["onDownSeatClicked"]])
    }

    // Sound-effect window

    function test_presetGrids() {
        var dialog = createPage(dialogPage).dialog
        var eq = []
        for (var i = 0; i < 9; ++i) {
            var button = child(dialog, "eq" + i)
            eq.push([button.textStr, button.index])
        }
        compare(eq, [["关闭", 0], ["流行", 1], ["律动", 2], ["忧郁", 3], ["复古", 3],
                     ["爵士", 4], ["舒缓", 5], ["电音", 6], ["摇滚", 7]])
        var mix = []
        for (var j = 0; j < 10; ++j) {
            var mixButton = child(dialog, "mix" + j)
            mix.push([mixButton.btnName, mixButton.index,
                      mixButton.backImageNormal.replace("qrc:/resource/chatroom/audiotool/", "")])
        }
        compare(mix, [["原声", 0, "img_yuansheng.png"], ["KTV", 1, "img_ktv.png"], ["剧场", 2, "img_juchang.png"],
                      ["音乐会", 3, "img_yinyuehui.png"], ["全景声", 4, "img_quanjing.png"],
                      ["重低音", 5, "img_zhongdiyin.png"], ["清澈人声", 6, "img_qingche.png"],
                      ["金属", 7, "img_jinshu.png"], ["3D", 8, "img_3D.png"], ["和声", 9, "img_hesheng.png"]])
        verify(child(dialog, "eq0").checked)
        verify(child(dialog, "mix0").checked)
    }

    function test_presets_data() {
        return [
            { tag: "pop then KTV", clicks: ["eq1", "mix1"],
              calls: [["SetEqEffect", 1], ["SetMixEffect", 1]], eq: "eq0", mix: "mix1" },
            { tag: "melancholy", clicks: ["eq3"], calls: [["SetEqEffect", 3]], eq: "eq3", mix: "mix0" },
            { tag: "retro sends melancholy's preset", clicks: ["eq4"], calls: [["SetEqEffect", 3]], eq: "eq4", mix: "mix0" },
            { tag: "reverb then equaliser", clicks: ["mix9", "eq8"],
              calls: [["SetMixEffect", 9], ["SetEqEffect", 7]], eq: "eq8", mix: "mix0" },
            { tag: "equaliser off", clicks: ["eq2", "eq0"], calls: [["SetEqEffect", 2]], eq: "eq0", mix: "mix0" },
            { tag: "reverb off", clicks: ["mix2", "mix0"], calls: [["SetMixEffect", 2]], eq: "eq0", mix: "mix0" },
            { tag: "off while off", clicks: ["eq0", "mix0"], calls: [], eq: "eq0", mix: "mix0" },
            { tag: "same preset twice", clicks: ["mix5", "mix5"], calls: [["SetMixEffect", 5]], eq: "eq0", mix: "mix5" }
        ]
    }

    function test_presets(data) {
        var dialog = createPage(dialogPage).dialog
        dialog.show()
        waitForRendering(dialog)
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(child(dialog, data.clicks[i]))
        compare(methods("AudioEffectQmlModel"), data.calls)
        verify(child(dialog, data.eq).checked, data.eq)
        verify(child(dialog, data.mix).checked, data.mix)
    }

    function test_pitchStepper() {
        var dialog = createPage(dialogPage).dialog
        dialog.show()
        var pitch = child(dialog, "pitch")
        waitForRendering(dialog)
        mouseClick(child(pitch, "plus"))
        mouseClick(child(pitch, "minus"))
        mouseClick(child(pitch, "minus"))
        compare(methods("AudioEffectQmlModel"), [["SetSoundTouch", 1], ["SetSoundTouch", 0], ["SetSoundTouch", -1]])
    }

    function test_dialogFrame() {
        var dialog = createPage(dialogPage).dialog
        compare([dialog.width, dialog.height, dialog.titleBarHeight], [616, 583, 40])
        compare(dialog.windowTitle, "音效")
    }
}
