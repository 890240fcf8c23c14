import QtQuick 2.12

// Deliberately broken (see tst_smoke_rejects_bad_documents): reads a member
// the context object mainView does not have. The read yields undefined
// without any warning; the smoke test's member check must catch it.
Item {
    visible: !mainView.chatRoomVisibel
}
