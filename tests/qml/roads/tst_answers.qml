import QtQuick 2.12
import QtTest 1.2

// The host's answer tables as the running client has them: every table was
// loaded and checked against its fake (a problem fails the run), and a
// recorded call is answered right after the fake recorded it.
TestCase {
    name: "Answers"

    function test_tablesLoaded() {
        verify(hostAnswers.actions().indexOf("RoomInputAreaQmlModel.onPendantClicked") >= 0,
               hostAnswers.actions().join(", "))
    }

    function test_answerFollowsTheRecordedCall() {
        RoomInputAreaQmlModel.pendantBubbleShow = true
        RoomInputAreaQmlModel.onPendantClicked()
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", "onPendantClicked"), 1)
        verify(!RoomInputAreaQmlModel.pendantBubbleShow)
    }

    // What one sample object says, the others agree with.
    function test_sampleDataAgrees_data() {
        return [
            { tag: "team places", check: function() {
                var members = MemberListModel.memberList
                var taken = 0
                for (var i = 0; i < members.count; ++i)
                    taken += members.get(i).waiting ? 0 : 1
                compare(members.count, TeamInviteModel.total)
                compare(taken, TeamInviteModel.current)
                verify(TeamInviteModel.countDesc.indexOf(">" + TeamInviteModel.current + "<") >= 0)
                verify(TeamInviteModel.countDesc.indexOf("/" + TeamInviteModel.total + "<") >= 0)
            } },
            { tag: "guard medal worn", check: function() {
                var list = guardLogicHandler.guardTagList
                var worn = []
                for (var i = 0; i < list.count; ++i) {
                    if (list.get(i).isUsing)
                        worn.push(list.get(i).tagModel)
                }
                compare(worn.length, guardLogicHandler.guardTagShowState === 3 ? 1 : 0)
                var tag = guardLogicHandler.currentTag
                compare([tag.customizedName, tag.fmName, tag.level],
                        [worn[0].customizedName, worn[0].fmName, worn[0].level])
            } },
            { tag: "online list", check: function() {
                compare(onlineListModel.count, Math.min(20, RoomTitileBarQmlModel.onlineNum))
                compare(onlineListModel.get(0).nickName, mainView.userName)
            } }
        ]
    }

    function test_sampleDataAgrees(data) {
        data.check()
    }
}
