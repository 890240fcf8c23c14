import QtQuick 2.12
import QtTest 1.12

// Deliberately broken: a binding reads a member the fake does not have and
// assigns the result to a typed property. The harness must fail this run
// (see tst_qml_warning_fails); no normal area picks this folder up.
TestCase {
    name: "WarningFails"

    Item {
        id: probe
        property bool flag: mainView.nonExistentMember
    }

    function test_warningFailsTheRun() {
        verify(probe !== null)
    }
}
