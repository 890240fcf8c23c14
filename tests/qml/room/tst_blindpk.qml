import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea/SeatArea"

// The blind-date PK bar: where the two sides meet for the charms (moved only
// on the logic's word), each side's strength, masks, tags and colours through
// the duel and the punishment, and the charm gain rising and fading.
TestCase {
    id: testCase

    name: "BlindPk"
    when: windowShown
    width: 600
    height: 200

    Component {
        id: barComponent

        BlindPkProgress {
            x: 20
            y: 20
        }
    }

    function init() {
        blindPKModel.maleCharm = 0
        blindPKModel.femaleCharm = 0
        blindPKModel.maleResultTag = "qrc:/host/sample/guard_tag.png"
        blindPKModel.femaleResultTag = "qrc:/host/sample/noble_icon.png"
        blindPKModel.isMaleWin = false
        blindPKModel.isFemaleWin = false
        blindPKModel.isPunish = false
        blindPKModel.isDraw = false
        blindPKModel.isPKing = false
        blindPKModel.pkCountDown = "02:59"
        blindPKModel.stepDescBk = "qrc:/host/sample/live_stage.png"
    }

    function createBar() {
        var bar = createTemporaryObject(barComponent, testCase.parent)
        verify(bar !== null)
        return bar
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function setCharms(male, female) {
        blindPKModel.maleCharm = male
        blindPKModel.femaleCharm = female
    }

    function test_layout() {
        var bar = createBar()
        compare(bar.width, 377)
        compare(bar.height, 66)
        var bars = child(bar, "bars")
        compare(bars.width, 359)
        compare(bars.height, 48)
        compare(child(bar, "malePart").width, 179)
        var female = child(bar, "femalePart")
        compare(female.x, 179)
        compare(female.width, 359 - 179)
        var animation = child(bar, "malePartAnimation")
        compare(animation.duration, 500)
        compare(animation.easing.type, Easing.OutCubic)
    }

    function test_maleWidth_data() {
        return [
            { tag: "0 and 0", male: 0, female: 0, width: 179 },
            { tag: "30 and 30", male: 30, female: 30, width: 179 },
            { tag: "0 and 500", male: 0, female: 500, width: 85 },
            { tag: "500 and 0", male: 500, female: 0, width: 274 },
            { tag: "1 and 99, raised", male: 1, female: 99, width: 85 },
            { tag: "99 and 1, lowered", male: 99, female: 1, width: 274 },
            { tag: "40 and 60", male: 40, female: 60, width: 143 },
            { tag: "60 and 40", male: 60, female: 40, width: 215 },
            { tag: "at the lower bound", male: 2367, female: 7633, width: 85 }
        ]
    }

    function test_maleWidth(data) {
        var bar = createBar()
        var part = child(bar, "malePart")
        var female = child(bar, "femalePart")
        // Away from the middle first, so every case has to move the part.
        setCharms(1, 0)
        blindPKModel.adjustBk()
        tryCompare(part, "width", 274)
        setCharms(data.male, data.female)
        blindPKModel.adjustBk()
        verify(child(bar, "malePartAnimation").running || data.width === 274)
        tryCompare(part, "width", data.width)
        compare(female.x, data.width)
        compare(female.width, 359 - data.width)
    }

    function test_charmChangeAloneDoesNotMove() {
        var bar = createBar()
        var part = child(bar, "malePart")
        setCharms(40, 60)
        blindPKModel.adjustBk()
        tryCompare(part, "width", 143)
        // The last frame sets the width before the animation reports its end.
        tryCompare(child(bar, "malePartAnimation"), "running", false)
        setCharms(500, 0)
        compare(child(bar, "malePartAnimation").running, false)
        wait(50)
        compare(part.width, 143)
        compare(child(bar, "maleCharm").text, "500")
        compare(child(bar, "femaleCharm").text, "0")
        blindPKModel.adjustBk()
        tryCompare(part, "width", 274)
    }

    // Opacity of each side's bar and wedge, masks and result tags, charm and
    // nickname colours, for the flags of the duel and the punishment.
    function test_sides_data() {
        var white = "#ffffff"
        var gold = "#ffed76"
        var dimWhite = "#ccffffff"
        var goldNick = "#ccffed76"
        return [
            { tag: "duel, male ahead by flag", punish: false, draw: false, maleWin: true, femaleWin: false,
              opacity: [1, 1], masks: [false, false], tags: [false, false],
              charms: [white, white], nicks: [dimWhite, dimWhite] },
            { tag: "duel, both flags", punish: false, draw: false, maleWin: true, femaleWin: true,
              opacity: [1, 1], masks: [false, false], tags: [false, false],
              charms: [white, white], nicks: [dimWhite, dimWhite] },
            { tag: "duel, no flags", punish: false, draw: false, maleWin: false, femaleWin: false,
              opacity: [1, 1], masks: [false, false], tags: [false, false],
              charms: [white, white], nicks: [dimWhite, dimWhite] },
            { tag: "punishment, male won", punish: true, draw: false, maleWin: true, femaleWin: false,
              opacity: [1, 0.3], masks: [true, true], tags: [true, true],
              charms: [gold, dimWhite], nicks: [goldNick, dimWhite] },
            { tag: "punishment, female won", punish: true, draw: false, maleWin: false, femaleWin: true,
              opacity: [0.3, 1], masks: [true, true], tags: [true, true],
              charms: [dimWhite, gold], nicks: [dimWhite, goldNick] },
            { tag: "punishment after a draw", punish: true, draw: true, maleWin: false, femaleWin: false,
              opacity: [1, 1], masks: [false, false], tags: [true, true],
              charms: [white, white], nicks: [dimWhite, dimWhite] },
            { tag: "punishment after a draw, flags set", punish: true, draw: true, maleWin: true, femaleWin: false,
              opacity: [1, 1], masks: [false, false], tags: [true, true],
              charms: [white, white], nicks: [dimWhite, dimWhite] }
        ]
    }

    function test_sides(data) {
        blindPKModel.isPunish = data.punish
        blindPKModel.isDraw = data.draw
        blindPKModel.isMaleWin = data.maleWin
        blindPKModel.isFemaleWin = data.femaleWin
        var bar = createBar()
        var sides = [{ name: "male", bar: "maleBar", wedge: "blueWedge", win: data.maleWin },
                     { name: "female", bar: "femaleBar", wedge: "redWedge", win: data.femaleWin }]
        for (var i = 0; i < 2; ++i) {
            var side = sides[i]
            compare(child(bar, side.bar).opacity, data.opacity[i], side.bar)
            compare(child(bar, side.wedge).opacity, data.opacity[i], side.wedge)
            var mask = child(bar, side.name + "Mask")
            compare(mask.visible, data.masks[i], side.name + " mask")
            if (data.masks[i]) {
                compare(String(mask.color), side.win ? "#00000000" : "#80000000")
                compare(mask.border.width, side.win ? 1 : 0)
                if (side.win)
                    compare(String(mask.border.color), "#ffd476")
            }
            compare(child(bar, side.name + "ResultTag").visible, data.tags[i], side.name + " tag")
            compare(String(child(bar, side.name + "Charm").color), data.charms[i], side.name + " charm")
            compare(String(child(bar, side.name + "Nick").color), data.nicks[i], side.name + " nick")
        }
        compare(bar.leftWin2, data.opacity[0] === 1)
        compare(bar.rightWin2, data.opacity[1] === 1)
    }

    function test_sideContents() {
        blindPKModel.isPunish = true
        var bar = createBar()
        compare(child(bar, "maleAvatar").avaImageSource, blindPKModel.maleAvatar)
        compare(child(bar, "femaleAvatar").avaImageSource, blindPKModel.femaleAvatar)
        compare(child(bar, "maleNick").text, blindPKModel.maleNick)
        compare(child(bar, "femaleNick").text, blindPKModel.femaleNick)
        compare(String(child(bar, "maleResultTag").source), "qrc:/host/sample/guard_tag.png")
        compare(String(child(bar, "femaleResultTag").source), "qrc:/host/sample/noble_icon.png")
        // The female side is the mirror image: avatar at the right end.
        var male = child(bar, "maleAvatar")
        var female = child(bar, "femaleAvatar")
        compare(male.width, 40)
        verify(male.mapToItem(bar, 0, 0).x < bar.width / 2)
        verify(female.mapToItem(bar, 0, 0).x > bar.width / 2)
        compare(child(bar, "femaleNick").effectiveHorizontalAlignment, Text.AlignRight)
        var maleCharm = child(bar, "maleCharm")
        var maleAdd = child(bar, "maleCharmAdd")
        compare(maleAdd.x, maleCharm.x + maleCharm.width + 4)
        var femaleCharm = child(bar, "femaleCharm")
        var femaleAdd = child(bar, "femaleCharmAdd")
        compare(femaleAdd.x + femaleAdd.width + 4, femaleCharm.x)
    }

    function test_countDownWhileDueling() {
        var bar = createBar()
        var countDown = child(bar, "pkCountDown")
        var effect = child(bar, "borderEffect")
        compare(countDown.visible, false)
        compare(effect.visible, false)
        blindPKModel.isPKing = true
        compare(countDown.visible, true)
        compare(effect.visible, true)
        compare(effect.playing, true)
        compare(String(child(bar, "stepDesc").source), "qrc:/host/sample/live_stage.png")
        blindPKModel.isPKing = false
        compare(countDown.visible, false)
        compare(effect.playing, false)
    }

    function test_charmGain_data() {
        return [
            { tag: "male", signal: "maleCharmAddChanged", text: "maleCharmAdd", rise: "maleCharmRise", effect: "maleGainEffect" },
            { tag: "female", signal: "femaleCharmAddChanged", text: "femaleCharmAdd", rise: "femaleCharmRise", effect: "femaleGainEffect" }
        ]
    }

    function test_charmGain(data) {
        var bar = createBar()
        var text = child(bar, data.text)
        var rise = child(bar, data.rise)
        compare(text.opacity, 0)
        compare(rise.animations[0].duration, 1500)
        compare(rise.animations[0].easing.type, Easing.OutQuad)
        compare(rise.animations[1].duration, 1500)
        blindPKModel[data.signal](52)
        compare(text.text, "52")
        compare(rise.running, true)
        verify(text.opacity > 0.5)
        verify(text.y > 20)
        // A second gain while the first still rises starts it over.
        wait(100)
        blindPKModel[data.signal](7)
        compare(text.text, "7")
        verify(text.opacity > 0.9)
        tryCompare(text, "opacity", 0, 20000)
        // The rise and the fade end on the same frame or one apart; the eased
        // position lands within a hair of its end value.
        tryCompare(rise, "running", false)
        fuzzyCompare(text.y, 10, 0.01)
        compare(child(bar, data.effect).playing, false)
        compare(child(bar, data.effect).visible, false)
    }
}
