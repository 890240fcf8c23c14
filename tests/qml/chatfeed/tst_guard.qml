import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Guard"

// The guard medal, the input row's medal entry with its pop-up and tip, the
// level-up card and the mission pop-up.
// The test window is as large as this scene, so the pointer's hover lands.
Item {
    id: scene

    width: 900
    height: 700

    TestCase {
        id: testCase

        name: "Guard"
        when: windowShown

        Component {
            id: tagComponent

            GuardTag {
                height: 42
                url: "qrc:/host/sample/guard_tag.png"
                fmName: "深夜"
                guardName: "鹿鸣"
                level: 5
            }
        }

        Component {
            id: entryHost

            Item {
                property alias entry: entry

                width: 600
                height: 500

                GuardTagEntry {
                    id: entry
                    y: 460
                    height: 28
                }
            }
        }

        Component {
            id: animHost

            Item {
                property alias anim: anim

                width: 855
                height: 700

                GuardLevelUpAnim {
                    id: anim
                    anchors.centerIn: parent
                }
            }
        }

        Component {
            id: missionComponent

            GuardMissionFinishPopup {
            }
        }

        function init() {
            fakeCallLog.clear()
            guardLogicHandler.guardTagShowState = 3
            guardLogicHandler.currentHost = false
            guardLogicHandler.hasNew = false
            guardLogicHandler.showTips = false
            guardLogicHandler.guardLevelUpModel.playing = false
            guardMission.visible = true
        }

        function hover(item) {
            mouseMove(item, item.width / 2, item.height / 2)
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        // --- the medal ---

        function test_medal_data() {
            return [
                { tag: "blue, level 5", gold: false, level: 5, fmX: 0, nameMargin: 0, levelShown: true, levelMargin: 36,
                  color: "#FF69C5E4" },
                { tag: "level 0", gold: false, level: 0, fmX: 0, nameMargin: 36, levelShown: false, color: "#FF69C5E4" },
                { tag: "gold, level 29", gold: true, level: 29, fmX: 0, nameMargin: 0, levelShown: true, levelMargin: 36,
                  color: "#FFFFC03B" },
                { tag: "gold, level 30: special", gold: true, level: 30, fmX: 9, nameMargin: 0, levelShown: true,
                  levelMargin: 45, color: "#FFFFC03B" }
            ]
        }

        function test_medal(data) {
            var tag = createTemporaryObject(tagComponent, scene, { isGold: data.gold, level: data.level })
            compare(tag.isSpecial, data.gold && data.level === 30)
            verify(Qt.colorEqual(tag.fmNameColor, data.color))
            var fmName = child(tag, "fmNameText")
            compare(fmName.x, data.fmX)
            compare(fmName.width, 162)
            compare(fmName.font.pixelSize, 60)
            var guardName = child(tag, "guardNameText")
            compare(guardName.parent.width, guardName.width + data.nameMargin)
            var levelSlot = child(tag, "levelSlot")
            compare(levelSlot.visible, data.levelShown)
            if (data.levelShown)
                compare(levelSlot.width, child(tag, "levelText").width + data.levelMargin)
            // Drawn at three times the design size, scaled to the set height.
            var drawn = child(tag, "drawn")
            compare(drawn.height, 126)
            compare(tag.drawScale, 42 / 126)
            compare(tag.width, drawn.width * 42 / 126)
            compare(child(tag, "textRow").spacing, 18)
        }

        function test_medalVisibility_data() {
            return [
                { tag: "with a picture", url: "qrc:/host/sample/guard_tag.png", visible: true },
                { tag: "without a picture", url: "", visible: false }
            ]
        }

        function test_medalVisibility(data) {
            var tag = createTemporaryObject(tagComponent, scene, { url: data.url })
            compare(tag.visible, data.visible)
        }

        function test_newDot() {
            var tag = createTemporaryObject(tagComponent, scene, { height: 21 })
            var dot = child(tag, "newDot")
            compare(dot.visible, false)
            tag.newTag = true
            compare(dot.visible, true)
            compare(dot.y, -2)
            compare(dot.x + dot.width, tag.width)
        }

        // --- the input row's entry ---

        function createEntry() {
            var host = createTemporaryObject(entryHost, scene)
            verify(host !== null)
            return host.entry
        }

        function test_entryStates_data() {
            return [
                { tag: "no medal", state: 1, host: false, slot: true, worn: false, arrow: false,
                  picture: "qrc:/resource/chatroom/guard/switch.png" },
                { tag: "medals, none worn", state: 2, host: false, slot: true, worn: false, arrow: true,
                  picture: "qrc:/resource/common/icon_textmore_white.png" },
                { tag: "a medal worn", state: 3, host: false, slot: true, worn: true, arrow: true,
                  picture: "qrc:/resource/chatroom/guard/switch.png" },
                { tag: "host seat, no medal", state: 1, host: true, slot: false, worn: false, arrow: true,
                  picture: "qrc:/resource/common/icon_textmore_white.png" },
                { tag: "host seat, medal worn", state: 3, host: true, slot: false, worn: true, arrow: true,
                  picture: "qrc:/resource/common/icon_textmore_white.png" }
            ]
        }

        function test_entryStates(data) {
            guardLogicHandler.guardTagShowState = data.state
            guardLogicHandler.currentHost = data.host
            var entry = createEntry()
            compare(child(entry, "medalSlot").visible, data.slot)
            if (data.slot) {
                compare(child(entry, "wornTag").visible, data.worn)
                compare(child(entry, "notWorn").visible, !data.worn)
            }
            var arrow = child(entry, "arrow")
            compare(arrow.parent.visible, data.arrow)
            compare(String(arrow.source), data.picture)
            compare(child(entry, "descText").text, "守护勋章")
            verify(entry.width > 0)
        }

        function test_wornMedal() {
            guardLogicHandler.hasNew = true
            var entry = createEntry()
            var tag = child(entry, "wornTag")
            compare(tag.height, 21)
            compare(tag.guardName, "鹿鸣")
            compare(tag.fmName, "深夜")
            compare(tag.level, 5)
            compare(tag.newTag, true)
        }

        function test_entryClick() {
            var entry = createEntry()
            mouseClick(child(entry, "entryMouse"))
            compare(fakeCallLog.countOf("guardLogicHandler", "onGuardEntryClicked"), 1)
        }

        function test_hoverLooks() {
            var entry = createEntry()
            var desc = child(entry, "descText")
            verify(Qt.colorEqual(desc.color, "#FFD4D4D5"))
            hover(child(entry, "entryMouse"))
            tryCompare(entry, "hovered", true)
            verify(Qt.colorEqual(desc.color, "#FF16AEF0"))
            compare(String(child(entry, "arrow").source), "qrc:/resource/chatroom/guard/switch_hover.png")
            mouseMove(entry.parent, 1, 1)
            tryCompare(entry, "hovered", false)
            verify(Qt.colorEqual(desc.color, "#FFD4D4D5"))
        }

        function test_noMedalPopup_data() {
            return [
                { tag: "no medal", state: 1, host: false, opens: true },
                { tag: "a medal worn", state: 3, host: false, opens: false },
                { tag: "host seat", state: 1, host: true, opens: false }
            ]
        }

        function test_noMedalPopup(data) {
            guardLogicHandler.guardTagShowState = data.state
            guardLogicHandler.currentHost = data.host
            var entry = createEntry()
            var popup = child(entry, "noGuardPopup")
            hover(child(entry, "entryMouse"))
            tryCompare(entry, "hovered", true)
            compare(popup.visible, data.opens)
            if (data.opens) {
                compare(popup.y, -popup.height - 12)
                mouseMove(entry.parent, 1, 1)
                tryCompare(entry, "hovered", false)
                // It closes 500 ms after the pointer left.
                compare(popup.visible, true)
                tryCompare(popup, "visible", false)
            }
        }

        function test_noMedalPopupStaysWhileHovered() {
            guardLogicHandler.guardTagShowState = 1
            var entry = createEntry()
            var popup = child(entry, "noGuardPopup")
            hover(child(entry, "entryMouse"))
            tryCompare(popup, "opened", true)
            // From the entry onto the pop-up's button within the 500 ms.
            var join = child(popup.contentItem, "joinButton")
            hover(join)
            tryCompare(join, "hovered", true)
            tryCompare(entry, "hovered", false)
            // Well past the 500 ms close delay, it is still open.
            wait(700)
            compare(popup.visible, true)
            mouseClick(join)
            compare(fakeCallLog.countOf("guardLogicHandler", "onJoinBtnClicked"), 1)
            tryCompare(popup, "visible", false)
        }

        function test_featuresTips() {
            var entry = createEntry()
            var tips = child(entry, "featuresTips")
            compare(tips.visible, false)
            guardLogicHandler.showTips = true
            compare(tips.visible, true)
            compare(tips.y, -tips.height - 5)
            compare(tips.x, (entry.width - tips.width) / 2)
            mouseClick(child(tips, "tipsClose"))
            compare(guardLogicHandler.showTips, false)
            compare(tips.visible, false)
        }

        // --- level-up card ---

        function test_levelUpRunsOnceAndReports() {
            var host = createTemporaryObject(animHost, scene)
            var anim = host.anim
            compare(anim.visible, false)
            compare(anim.width, 312)
            compare(anim.height, 305)
            compare(child(anim, "levelTitle").text, "守护等级提升")
            compare(child(anim, "levelTag").level, 6)
            guardLogicHandler.guardLevelUpModel.playing = true
            compare(anim.visible, true)
            verify(child(anim, "lightTurn").running)
            tryCompare(guardLogicHandler.guardLevelUpModel, "playing", false, 6000)
            compare(anim.visible, false)
        }

        function test_levelUpRestarts() {
            var host = createTemporaryObject(animHost, scene)
            var anim = host.anim
            var group = child(anim, "group")
            var levelUp = guardLogicHandler.guardLevelUpModel
            levelUp.playing = true
            tryVerify(function() { return group.scale > 0.5 })
            levelUp.playing = false
            levelUp.playing = true
            // All three start again.
            verify(group.scale < 0.5)
            compare(child(anim, "panel").opacity, 0)
            compare(child(anim, "light").rotation, 0)
            compare(anim.visible, true)
        }

        // --- mission pop-up ---

        function test_missionPopup() {
            var popup = createTemporaryObject(missionComponent, scene)
            tryCompare(popup, "opened", true)
            compare(popup.width, 280)
            compare(popup.height, 370)
            var desc = child(popup.contentItem, "missionDesc")
            compare(desc.textFormat, Text.RichText)
            compare(desc.text, guardMission.desc)
            mouseClick(child(popup.contentItem, "okButton"))
            compare(guardMission.visible, false)
        }
    }
}
