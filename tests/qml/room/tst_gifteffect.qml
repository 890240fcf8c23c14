import QtQuick 2.12
import QtTest 1.12
import com.hvl 1.0
import "qrc:/qml/ChatRoom/RightArea"

// The full-area gift effect: each effect the model announces plays and
// reports its end exactly once, whatever came before it; the overlays and
// the gold-guard overlay follow the model.
TestCase {
    id: testCase

    name: "GiftEffect"
    when: windowShown

    Component {
        id: effectHost

        Item {
            property alias effect: effect

            width: 400
            height: 600

            GiftEffect {
                id: effect
                height: parent.height
            }
        }
    }

    function init() {
        giftEffectModel.effectType = 0
        giftEffectModel.avatar = ""
        giftEffectModel.fromAvatar = ""
        giftEffectModel.toAvatar = ""
        giftEffectModel.fromName = ""
        giftEffectModel.toName = ""
        giftEffectModel.msg = ""
        giftEffectModel.nickname = ""
        giftEffectModel.desc = ""
        giftEffectModel.giftUrl = ""
        fakeCallLog.clear()
    }

    function createEffect() {
        var host = createTemporaryObject(effectHost, testCase.parent)
        verify(host !== null)
        return host.effect
    }

    function child(parentItem, name) {
        var found = findChild(parentItem, name)
        verify(found !== null, name)
        return found
    }

    function finished() {
        return fakeCallLog.countOf("giftEffectModel", "playFinished")
    }

    // Lets every pending end arrive, then checks none came too many.
    function settle(expected) {
        tryCompare(testCase, "finishedCount", expected)
        wait(50)
        compare(finished(), expected)
    }

    property int finishedCount: fakeCallLog.count >= 0 ? finished() : 0

    function test_effectsEndOnce_data() {
        return [
            { tag: "one effect", urls: ["https://example.com/a.mp4"], ends: 1 },
            { tag: "two in turn", urls: ["https://example.com/a.mp4", "|", "https://example.com/b.mp4"], ends: 2 },
            { tag: "the same URL twice", urls: ["https://example.com/a.mp4", "|", "https://example.com/a.mp4"], ends: 2 },
            { tag: "a new URL while one plays: the stop is no end",
              urls: ["https://example.com/a.mp4", "https://example.com/b.mp4"], ends: 1 },
            { tag: "a video that cannot load", urls: ["file:///nonexistent/effect.mp4"], ends: 1 },
            { tag: "no URL plays nothing", urls: [""], ends: 0 }
        ]
    }

    // "|" lets the effect before end first, as the model waits for it.
    function test_effectsEndOnce(data) {
        var effect = createEffect()
        var player = child(effect, "player")
        var expected = 0
        for (var i = 0; i < data.urls.length; ++i) {
            if (data.urls[i] === "|") {
                expected += 1
                settle(expected)
                continue
            }
            var same = giftEffectModel.giftUrl === data.urls[i]
            giftEffectModel.giftUrl = data.urls[i]
            // The room logic announces every effect, also a repeated URL.
            if (same)
                giftEffectModel.giftUrlChanged()
            compare(player.source, data.urls[i])
        }
        settle(data.ends)
    }

    function test_newUrlStopsAndPlays() {
        var effect = createEffect()
        var player = child(effect, "player")
        var states = []
        var record = function () { states.push(player.state) }
        player.stateChanged.connect(record)
        giftEffectModel.giftUrl = "https://example.com/a.mp4"
        compare(player.state, HVLQMLPlayer.PLAYING)
        giftEffectModel.giftUrl = "https://example.com/b.mp4"
        compare(player.source, "https://example.com/b.mp4")
        compare(player.state, HVLQMLPlayer.PLAYING)
        settle(1)
        player.stateChanged.disconnect(record)
        compare(states, [HVLQMLPlayer.PLAYING, HVLQMLPlayer.STOPPING, HVLQMLPlayer.STOPPED,
                         HVLQMLPlayer.PLAYING, HVLQMLPlayer.COMPLETED])
    }

    function test_render() {
        var effect = createEffect()
        var render = child(effect, "render")
        compare(effect.width, 300)
        compare(render.width, 600)
        compare(render.height, 600)
        compare(render.maskMode, HVLQMLRender.Alpha_Channel_Right)
        compare(String(render.backgroundColor), "#00000000")
        compare(render.source, child(effect, "player"))

        giftEffectModel.giftUrl = "https://example.com/a.mp4"
        compare(render.visible, true)
        settle(1)
        compare(render.visible, false)
    }

    function test_overlays() {
        var effect = createEffect()
        var fromName = child(effect, "fromName")
        var msg = child(effect, "msg")
        var ring = child(effect, "avatarRing")
        compare([fromName.visible, msg.visible, ring.visible], [false, false, false])

        giftEffectModel.fromName = "<b>星河</b>"
        giftEffectModel.msg = "生日快乐"
        giftEffectModel.avatar = "qrc:/host/sample/avatar.png"
        giftEffectModel.fromAvatar = "qrc:/host/sample/avatar.png"
        compare([fromName.visible, msg.visible, ring.visible], [true, true, true])
        compare(fromName.textFormat, Text.PlainText)
        compare(child(effect, "toName").visible, false)
        compare(child(effect, "toAvatar").visible, false)

        // Design units of 375 x 812 over the frame less its 18-pixel strip.
        var across = (300 - 18) / 375
        var down = 600 / 812
        var fromAvatar = child(effect, "fromAvatar")
        compare(fromAvatar.x, 94 * across)
        compare(fromAvatar.y, 328 * down)
        compare(fromName.x, 80 * across)
        compare(msg.y, 422 * down)
        compare(msg.width, 216 * across)
        compare(ring.mapToItem(effect, ring.width / 2, ring.height / 2).y, 300 + 150)

        giftEffectModel.effectType = 2
        compare(ring.visible, false)
    }

    function test_goldGuard() {
        var effect = createEffect()
        var loader = child(effect, "goldGuard")
        compare(loader.item, null)

        giftEffectModel.nickname = "金色守护"
        giftEffectModel.desc = "开通了金色守护"
        giftEffectModel.avatar = "qrc:/host/sample/avatar.png"
        giftEffectModel.effectType = 2
        giftEffectModel.giftUrl = "https://example.com/guard.mp4"
        var overlay = loader.item
        verify(overlay !== null)
        compare(overlay.nickname, "金色守护")
        compare(overlay.desc, "开通了金色守护")
        compare(overlay.avatar, "qrc:/host/sample/avatar.png")
        compare(overlay.width, 300 - 18)
        compare(overlay.height, 600)
        settle(1)

        // A second gold-guard effect runs the overlay's timing afresh.
        overlay.objectName = "first"
        giftEffectModel.giftUrlChanged()
        verify(loader.item !== null)
        verify(loader.item.objectName !== "first")
        settle(2)

        giftEffectModel.effectType = 0
        compare(loader.item, null)
    }

    function test_goldGuardTiming() {
        var effect = createEffect()
        giftEffectModel.nickname = "金色守护"
        giftEffectModel.effectType = 2
        var overlay = child(effect, "goldGuard").item
        compare(overlay.contentScale, 600 / 812)
        compare(overlay.infoStartY, 200)
        compare(overlay.infoY, 600 / 2.6)
        var info = child(overlay, "info")
        var desc = child(overlay, "descPill")
        compare([info.opacity, desc.opacity], [0, 0])

        var delay = child(overlay, "startDelay")
        compare([delay.interval, delay.running], [1000, true])
        var infoAnimation = child(overlay, "infoAnimation")
        var descAnimation = child(overlay, "descAnimation")
        compare(infoAnimation.animations.length, 3)
        compare(infoAnimation.animations[0].animations[0].duration, 1000)
        compare(infoAnimation.animations[0].animations[1].from, 200)
        compare(infoAnimation.animations[1].duration, 3000)
        compare(infoAnimation.animations[2].duration, 550)
        compare(descAnimation.animations[0].duration, 1000)
        compare(descAnimation.animations[1].duration, 3000)
        compare(descAnimation.animations[2].duration, 550)

        delay.triggered()
        verify(infoAnimation.running)
        verify(descAnimation.running)
        compare(child(overlay, "namePill").width <= 144, true)
    }
}
