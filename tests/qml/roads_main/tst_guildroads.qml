import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/SystemSetting"

// The guild windows, walked with the host's answer tables: an exit request
// shows as pending; contacting the guild gives way to the message centre;
// an invitation agreed to asks for the terms, whose agreement joins; one
// refused says so.
Item {
    id: scene
    width: 400
    height: 445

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
        name: "GuildRoads"
        when: windowShown

        function child(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function init() {
            fakeCallLog.clear()
            myGuildModel.guildStatu = 0
            mainView.currentIndex = 0
            for (var i = 0; i < inviteGuildModel.model.count; ++i)
                inviteGuildModel.model.setProperty(i, "status", i === 0 ? 1 : i + 1)
        }

        function openGuild() {
            var window = createTemporaryObject(guildMaker, testCase)
            window.showAndActive()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }

        function test_exitRequestShowsPending() {
            var window = openGuild()
            verify(!child(window, "exitPending").visible)
            mouseClick(child(window, "exitButton"))
            tryCompare(child(window, "exitPending"), "visible", true)
            verify(!child(window, "exitButton").visible)
        }

        function test_contactGivesWayToTheMessageCentre() {
            var window = openGuild()
            mouseClick(child(window, "contactButton"))
            tryCompare(window, "visible", false)
            compare(mainView.currentIndex, 4)
        }

        function invitation(window, row) {
            var list = child(window, "invitations")
            tryVerify(function() { return list.itemAtIndex(row) !== null })
            return list.itemAtIndex(row)
        }

        function test_invitationAnswered_data() {
            return [
                { tag: "agreed, with the terms", button: "agreeButton", terms: true, text: "已同意" },
                { tag: "refused", button: "refuseButton", terms: false, text: "已拒绝" }
            ]
        }

        function test_invitationAnswered(data) {
            var window = createTemporaryObject(inviteMaker, testCase)
            window.showAndActive()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            var item = invitation(window, 0)
            mouseClick(child(item, data.button))
            var terms = child(window, "protocolView")
            if (data.terms) {
                tryCompare(terms, "visible", true)
                waitForRendering(terms.contentItem)
                mouseClick(child(terms.contentItem, "agreeButton"))
                tryCompare(terms, "visible", false)
            } else {
                verify(!terms.visible)
            }
            tryCompare(child(item, "statusText"), "visible", true)
            compare(child(item, "statusText").text, data.text)
        }
    }
}
