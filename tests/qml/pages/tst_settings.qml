import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/SystemSetting"

// The settings page, the guild window, the invitations and the guild terms.
Item {
    id: scene

    width: 1000
    height: 720

    Component {
        id: settingsMaker

        SysSetingView {
            width: 1000
            height: 720
        }
    }

    Component {
        id: guildMaker

        MyGuildView {}
    }

    Component {
        id: inviteMaker

        InviteGuildView {}
    }

    TestCase {
        id: testCase

        name: "Settings"
        when: windowShown

        function init() {
            sysSettingModel.msgCheck = true
            sysSettingModel.orderCheck = true
            sysSettingModel.voiceOrderCheck = false
            sysSettingModel.orderVoiceCheck = true
            sysSettingModel.voiceCheck = false
            sysSettingModel.closeOpt = 1
            myGuildModel.guildStatu = 0
            fakeCallLog.clear()
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        function picture(button) {
            return String(button.backImageNormal).replace("qrc:/resource/common/", "")
        }

        function settings() {
            var page = createTemporaryObject(settingsMaker, scene)
            verify(page !== null)
            return page
        }

        function test_switches_data() {
            return [
                { tag: "message pop-ups", name: "msgSwitch", label: "消息弹窗提示", value: "msgCheck", method: "msgNotifyChecked" },
                { tag: "order push", name: "orderSwitch", label: "接受派单信息推送", value: "orderCheck", method: "orderNotifyChecked" },
                { tag: "voice order push", name: "voiceOrderSwitch", label: "声优派单信息推送", value: "voiceOrderCheck", method: "voiceOrderNotifyChecked" },
                { tag: "order sound", name: "orderVoiceSwitch", label: "派单中心提示音", value: "orderVoiceCheck", method: "orderVoiceNotifyChecked" },
                { tag: "message sound", name: "voiceSwitch", label: "新消息提示音", value: "voiceCheck", method: "voiceEffectChecked" }
            ]
        }

        // A click asks the model; the picture follows the model's value.
        function test_switches(data) {
            var page = settings()
            var row = child(page, data.name)
            var button = child(row, "button")
            compare(row.label, data.label)
            var before = sysSettingModel[data.value]
            compare(picture(button), before ? "checkbox_checked.png" : "checkbok_normal.png")
            mouseClick(button)
            compare(fakeCallLog.callsOf("sysSettingModel").length, 1)
            compare(fakeCallLog.countOf("sysSettingModel", data.method), 1)
            compare(picture(button), before ? "checkbox_checked.png" : "checkbok_normal.png",
                    "the picture waits for the model")
            sysSettingModel[data.value] = !before
            compare(picture(button), !before ? "checkbox_checked.png" : "checkbok_normal.png")
        }

        function test_closeChoice_data() {
            return [
                { tag: "tray", option: 1, tray: true, exit: false },
                { tag: "quit", option: 2, tray: false, exit: true },
                { tag: "unset", option: 0, tray: false, exit: false },
                { tag: "unknown", option: 3, tray: false, exit: false }
            ]
        }

        function test_closeChoice(data) {
            sysSettingModel.closeOpt = data.option
            var page = settings()
            var tray = child(child(page, "trayChoice"), "button")
            var exit = child(child(page, "exitChoice"), "button")
            compare(picture(tray), data.tray ? "radio_checked.png" : "radio_normal.png")
            compare(picture(exit), data.exit ? "radio_checked.png" : "radio_normal.png")
        }

        function test_closeChoiceCalls_data() {
            return [
                { tag: "tray", name: "trayChoice", option: 1 },
                { tag: "quit", name: "exitChoice", option: 2 }
            ]
        }

        function test_closeChoiceCalls(data) {
            sysSettingModel.closeOpt = 0
            var page = settings()
            mouseClick(child(child(page, data.name), "button"))
            compare(fakeCallLog.lastArgs("sysSettingModel", "closeOption"), [data.option])
        }

        function test_buttons_data() {
            return [
                { tag: "record path", name: "changePathButton", method: "changeRecordPath" },
                { tag: "update", name: "updateButton", method: "checkVersionUpdate" },
                { tag: "web site", name: "siteArea", method: "linkRezirezAzesite" }
            ]
        }

        function test_buttons(data) {
            var page = settings()
            mouseClick(child(page, data.name))
            compare(fakeCallLog.countOf("sysSettingModel", data.method), 1)
            compare(fakeCallLog.callsOf("sysSettingModel").length, 1)
        }

        function test_pathAndVersionFromTheModel() {
            var page = settings()
            compare(child(page, "recordPath").text, sysSettingModel.recordPath)
            compare(child(page, "version").text, sysSettingModel.curVersion)
            verify(child(page, "siteLink").x >= 97)
        }

        function test_guildExitPending_data() {
            return [
                { tag: "member", status: 0, bar: false, exit: true },
                { tag: "exit requested", status: 1, bar: true, exit: false }
            ]
        }

        function test_guildExitPending(data) {
            myGuildModel.guildStatu = data.status
            var window = createTemporaryObject(guildMaker, testCase)
            window.showAndActive()
            tryCompare(window, "visible", true)
            compare(child(window, "exitPending").visible, data.bar)
            compare(child(window, "exitButton").visible, data.exit)
            verify(child(window, "contactButton").visible)
            compare(child(window, "guildName").text, myGuildModel.guildName)
        }

        function test_guildButtons_data() {
            return [
                { tag: "exit", name: "exitButton", method: "applyExit" },
                { tag: "contact", name: "contactButton", method: "contactGuild" }
            ]
        }

        function test_guildButtons(data) {
            var window = createTemporaryObject(guildMaker, testCase)
            window.showAndActive()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            mouseClick(child(window, data.name))
            compare(fakeCallLog.countOf("myGuildModel", data.method), 1)
        }

        function test_guildClosesOnRequestAndByItsButton() {
            var window = createTemporaryObject(guildMaker, testCase)
            window.showAndActive()
            tryCompare(window, "visible", true)
            myGuildModel.sigCloseView()
            verify(!window.visible)
            window.showAndActive()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            mouseClick(child(window, "closeButton"))
            verify(!window.visible)
        }

        function openInvitations() {
            var window = createTemporaryObject(inviteMaker, testCase)
            window.showAndActive()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }

        function invitation(window, row) {
            var list = child(window, "invitations")
            tryVerify(function() { return list.itemAtIndex(row) !== null })
            return list.itemAtIndex(row)
        }

        function test_invitationsByStatus_data() {
            return [
                { tag: "open", row: 0, buttons: true },
                { tag: "refused", row: 1, buttons: false, text: "已拒绝" },
                { tag: "accepted", row: 2, buttons: false, text: "已同意" },
                { tag: "expired", row: 3, buttons: false, text: "已失效" }
            ]
        }

        function test_invitationsByStatus(data) {
            var window = openInvitations()
            var item = invitation(window, data.row)
            var row = inviteGuildModel.model.get(data.row)
            compare(item.statusInt, row.status)
            compare(child(item, "guild").text, row.unionName + "(" + row.memberValid + "/" + row.memberLimit + ")")
            compare(child(item, "agreeButton").visible, data.buttons)
            compare(child(item, "refuseButton").visible, data.buttons)
            compare(child(item, "statusText").visible, !data.buttons)
            if (!data.buttons)
                compare(child(item, "statusText").text, data.text)
        }

        function test_invitationAnswers_data() {
            return [
                { tag: "agree", name: "agreeButton", method: "addGuild", args: ["10000", "g1", 1, 0] },
                { tag: "refuse", name: "refuseButton", method: "refuseGuild", args: ["10000", "g1", 0, 0] }
            ]
        }

        function test_invitationAnswers(data) {
            var window = openInvitations()
            mouseClick(child(invitation(window, 0), data.name))
            compare(fakeCallLog.lastArgs("inviteGuildModel", data.method), data.args)
            compare(fakeCallLog.callsOf("inviteGuildModel").length, 1)
        }

        function test_scrollBarOnlyForALongList_data() {
            return [
                { tag: "four invitations", extra: 0, shown: false },
                { tag: "ten invitations", extra: 6, shown: true }
            ]
        }

        function test_scrollBarOnlyForALongList(data) {
            var rows = inviteGuildModel.model
            for (var i = 0; i < data.extra; ++i)
                rows.append({ "uid": "10000", "unionId": "x" + i, "invitationTime": "", "unionImg": "",
                              "unionName": "G" + i, "memberLimit": "9", "memberValid": "1", "status": 4 })
            var window = openInvitations()
            var bar = child(window, "scrollBar")
            compare(bar.visible, data.shown)
            compare(bar.policy, data.shown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
            if (data.extra > 0) {
                rows.remove(4, data.extra)
                tryCompare(bar, "visible", false)
            }
        }

        function test_termsBeforeJoining() {
            var window = openInvitations()
            var terms = child(window, "protocolView")
            verify(!terms.visible)
            inviteGuildModel.sigShowProtocol("10000", "g1")
            tryCompare(terms, "visible", true)
            compare([terms.uidStr, terms.unionIdStr], ["10000", "g1"])
            waitForRendering(terms.contentItem)
            mouseClick(child(terms, "protocolArea"))
            compare(fakeCallLog.countOf("inviteGuildModel", "showProtocolHtml"), 1)
            mouseClick(child(terms, "agreeButton"))
            compare(fakeCallLog.lastArgs("inviteGuildModel", "addGuild"), ["10000", "g1", 1, 1])
            verify(!terms.visible)
        }

        function test_termsCancel() {
            var window = openInvitations()
            var terms = child(window, "protocolView")
            inviteGuildModel.sigShowProtocol("10000", "g2")
            tryCompare(terms, "visible", true)
            waitForRendering(terms.contentItem)
            mouseClick(child(terms, "cancelButton"))
            verify(!terms.visible)
            compare(fakeCallLog.countOf("inviteGuildModel", "addGuild"), 0)
        }
    }
}
