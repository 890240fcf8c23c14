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
}
