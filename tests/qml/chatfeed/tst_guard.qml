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

            // Stands for the room page, where the medal choice opens.
            Item {
                id: hvlChatroom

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

        // Stands for the room page, where the medal choice opens.
        Component {
            id: formHost

            Item {
                id: hvlChatroom

                property alias form: form

                width: 900
                height: 700

                SelectGuardTagForm {
                    id: form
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
            var list = guardLogicHandler.guardTagList
            list.fillSample()
            list.customName = "鹿鸣"
            list.editable = true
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
            compare(tag.guardName, "星光")
            compare(tag.fmName, "星河")
            compare(tag.level, 12)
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
            tryCompare(guardLogicHandler.guardLevelUpModel, "playing", false, 20000)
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

        // --- medal choice ---

        function showForm() {
            var host = createTemporaryObject(formHost, scene)
            verify(host !== null)
            guardLogicHandler.guardTagList.show()
            compare(host.form.visible, true)
            return host.form
        }

        function card(form, name) {
            return child(form, name)
        }

        function checkedCards(form) {
            var names = ["noSelCard", "medalCard0", "medalCard1", "medalCard2"]
            return names.filter(function(name) { return card(form, name).checked })
        }

        function test_formShownByTheList() {
            var host = createTemporaryObject(formHost, scene)
            compare(host.form.visible, false)
            guardLogicHandler.guardTagList.show()
            compare(host.form.visible, true)
            compare(host.form.width, 400)
            compare(host.form.height, 445)
            compare(host.form.windowTitle, "选择守护勋章")
            compare(host.form.titleBarHeight, 44)
            compare(host.form.parent, host)
        }

        function test_cardsFollowTheRows() {
            var form = showForm()
            compare(card(form, "noSelCard").type, 0)
            var list = guardLogicHandler.guardTagList
            for (var i = 0; i < list.count; ++i) {
                var medal = card(form, "medalCard" + i)
                var row = list.get(i)
                compare(medal.type, 1)
                compare(medal.hostName, row.hostName)
                compare(medal.using, row.isUsing)
                compare(medal.latest, row.isLatest)
                compare(medal.currentHost, row.isCurrentHostTag)
                compare(child(medal, "currentHostMark").visible, row.isCurrentHostTag)
                compare(child(medal, "medal").newTag, row.isLatest)
                compare(child(medal, "medal").height, 21)
                compare(child(medal, "guardScore").text, row.tagModel.guardScore)
                compare(child(medal, "upgradeScore").text, row.tagModel.upgradeScore)
            }
            // The worn medal takes the check from the no-medal card.
            compare(checkedCards(form), ["medalCard1"])
            compare(child(card(form, "medalCard1"), "selectMark").visible, true)
            compare(child(card(form, "noSelCard"), "selectMark").visible, false)
            var grid = child(form, "cardGrid")
            compare(grid.x, 24)
            compare(grid.columns, 2)
            compare(card(form, "medalCard0").x, 170 + 12)
            compare(card(form, "medalCard1").y, 117 + 12)
        }

        function test_noneWornChecksTheNoMedalCard() {
            guardLogicHandler.guardTagList.setProperty(1, "isUsing", false)
            var form = showForm()
            compare(checkedCards(form), ["noSelCard"])
        }

        function test_cardClicks_data() {
            return [
                { tag: "no medal", card: "noSelCard", uid: "0" },
                { tag: "first medal", card: "medalCard0", uid: "1001" },
                { tag: "worn medal again", card: "medalCard1", uid: "1002" },
                { tag: "third medal", card: "medalCard2", uid: "1003" }
            ]
        }

        function test_cardClicks(data) {
            var form = showForm()
            mouseClick(card(form, data.card))
            compare(fakeCallLog.lastArgs("guardLogicHandler.guardTagList", "requestSelGuardTag"), [data.uid])
            // The cards are exclusive: the clicked one alone is checked.
            compare(checkedCards(form), [data.card])
        }

        function test_hostSeat_data() {
            return [
                { tag: "listener", host: false, bottomMargin: 0 },
                { tag: "host seat", host: true, bottomMargin: 25 }
            ]
        }

        function test_hostSeat(data) {
            guardLogicHandler.currentHost = data.host
            var form = showForm()
            compare(child(form, "wearHint").visible, !data.host)
            var band = child(form, "hostBand")
            compare(band.visible, data.host)
            var strip = child(form, "hostStrip")
            compare(strip.visible, data.host)
            var area = child(form, "cardArea")
            if (data.host) {
                compare(band.height, 30)
                compare(band.width, 400)
                compare(strip.height, 72)
                compare(strip.x, 24)
                compare(strip.width, 400 - 48)
                compare(strip.y + strip.height, 401)
                compare(area.y + area.height, strip.y - 25)
                var medal = child(form, "ownMedal")
                compare(String(medal.url), "qrc:/resource/chatroom/guard/tag.png")
                compare(medal.fmName, "深夜")
                compare(medal.guardName, "鹿鸣")
                compare(medal.isGold, true)
                compare(medal.level, 0)
                compare(medal.scaleFactor, 1)
                compare(medal.height, 16)
            } else {
                compare(area.y + area.height, 401)
            }
        }

        function test_editButton_data() {
            return [
                { tag: "may edit", editable: true },
                { tag: "used up this month", editable: false }
            ]
        }

        function test_editButton(data) {
            guardLogicHandler.currentHost = true
            guardLogicHandler.guardTagList.editable = data.editable
            var form = showForm()
            compare(child(form, "editUsedUp").visible, !data.editable)
            var button = child(form, "editButton")
            compare(button.enabled, data.editable)
            var editor = child(form, "editForm")
            mouseClick(button)
            compare(editor.visible, data.editable)
        }

        function test_moreMedalsNearTheEnd() {
            var list = guardLogicHandler.guardTagList
            for (var i = 0; i < 8; ++i)
                list.append({ hostName: "主播" + i, isLatest: false, isUsing: false, isCurrentHostTag: false,
                              tagModel: { hostUid: String(2000 + i), guardScore: "", upgradeScore: "" } })
            var form = showForm()
            var area = child(form, "cardArea")
            verify(area.contentHeight > area.height + 100)
            area.contentY = area.contentHeight - area.height - 21
            compare(fakeCallLog.countOf("guardLogicHandler.guardTagList", "requestGuardList"), 0)
            area.contentY = area.contentHeight - area.height - 20
            compare(fakeCallLog.countOf("guardLogicHandler.guardTagList", "requestGuardList"), 1)
            compare(fakeCallLog.lastArgs("guardLogicHandler.guardTagList", "requestGuardList"), [true])
        }

        // --- name editor ---

        function showEditor() {
            guardLogicHandler.currentHost = true
            var form = showForm()
            mouseClick(child(form, "editButton"))
            var editor = child(form, "editForm")
            compare(editor.visible, true)
            return editor
        }

        function test_nameEditor_data() {
            return [
                { tag: "unchanged", keys: "", text: "鹿鸣", left: 0, enabled: false },
                { tag: "emptied", clear: true, keys: "", text: "", left: 2, enabled: false },
                { tag: "one character", clear: true, keys: "a", text: "a", left: 1, enabled: true },
                { tag: "two characters", clear: true, keys: "ab", text: "ab", left: 0, enabled: true },
                { tag: "a third refused", clear: true, keys: "abc", text: "ab", left: 0, enabled: true },
                { tag: "full field refuses more", keys: "x", text: "鹿鸣", left: 0, enabled: false }
            ]
        }

        function test_nameEditor(data) {
            var editor = showEditor()
            compare(editor.width, 400)
            compare(editor.height, 169)
            var input = child(editor, "nameInput")
            compare(input.text, "鹿鸣")
            input.forceActiveFocus()
            verify(input.activeFocus)
            compare(String(child(editor, "nameField").border.color), "#16aef0")
            if (data.clear)
                input.text = ""
            input.cursorPosition = input.text.length
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(input.text, data.text)
            compare(child(editor, "leftCount").text, String(data.left))
            var button = child(editor, "confirmButton")
            compare(button.enabled, data.enabled)
            if (data.enabled) {
                mouseClick(button)
                compare(fakeCallLog.lastArgs("guardLogicHandler.guardTagList", "requestCustomMineTag"), [data.text])
                // The guard logic answers; the dialog stays.
                compare(editor.visible, true)
            }
        }

        function test_nameEditorResetsWhenShown() {
            var editor = showEditor()
            var input = child(editor, "nameInput")
            input.text = "ab"
            editor.close()
            guardLogicHandler.guardTagList.customName = "星光"
            editor.show()
            compare(input.text, "星光")
        }
    }
}
