import QtQuick 2.12
import QtTest 1.12

// The harness itself: fakes are set and record calls, client types exist.
TestCase {
    name: "Harness"

    function init() {
        fakeCallLog.clear()
    }

    function test_fakeRecordsCalls() {
        QmlInputFocusHelper.switchWindow()
        compare(fakeCallLog.countOf("QmlInputFocusHelper", "switchWindow"), 1)
        compare(fakeCallLog.lastArgs("QmlInputFocusHelper", "switchWindow").length, 0)
    }

    function test_documentsAreCompiledIn() {
        var c = Qt.createComponent("qrc:/qml/Common/PlainText.qml")
        compare(c.status, Component.Ready)
        var t = c.createObject(null, { text: "<b>x</b>" })
        compare(t.textFormat, Text.PlainText)
        t.destroy()
    }

    function test_registeredTypes() {
        var o = Qt.createQmlObject('import QMLUtils 1.0; QmlMouseFilter {}', this)
        verify(o !== null)
        o.destroy()
    }
}
