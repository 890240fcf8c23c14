import QtQuick 2.12

// Deliberately broken (see tst_smoke_rejects_bad_documents): handles a signal
// the context object mainView does not have; the engine warns while the
// document is created.
Item {
    Connections {
        target: mainView
        function onRoomUpdat() {}
    }
}
