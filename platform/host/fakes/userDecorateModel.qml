import QtQml.Models 2.12

// A user's decorations (pendants and chat bubbles) for the decoration list.
// Rows: `pendantId`, `pendantName`, `pendantImg`, `pendantTypeDesc` ("聊天气泡"
// marks a chat bubble), `userOwnerStatus` (1 owned), `userUseStatus` (0 not
// worn), `acquireType` (0 cannot be obtained). `popup` shows the list,
// `unshow` closes it.
ListModel {
    // The list is the signed-in user's own.
    property bool myself: true

    signal popup()
    signal unshow()

    function usePendant(pendantId) {
        fakeCallLog.record("userDecorateModel", "usePendant", [pendantId])
    }

    function gotoStore() {
        fakeCallLog.record("userDecorateModel", "gotoStore", [])
    }

    ListElement { pendantId: "p1001"; pendantName: "星河头饰"; pendantImg: "qrc:/host/sample/pendant_frame.png"; pendantTypeDesc: "头像挂件"; userOwnerStatus: 1; userUseStatus: 1; acquireType: 1 }
    ListElement { pendantId: "p1002"; pendantName: "月光气泡"; pendantImg: "qrc:/host/sample/bubble_moon.png"; pendantTypeDesc: "聊天气泡"; userOwnerStatus: 1; userUseStatus: 0; acquireType: 1 }
    ListElement { pendantId: "p1003"; pendantName: "周年纪念"; pendantImg: "qrc:/host/sample/noble_icon.png"; pendantTypeDesc: "头像挂件"; userOwnerStatus: 0; userUseStatus: 0; acquireType: 0 }
    ListElement { pendantId: "p1004"; pendantName: "樱花头饰"; pendantImg: "qrc:/host/sample/guard_tag.png"; pendantTypeDesc: "头像挂件"; userOwnerStatus: 0; userUseStatus: 0; acquireType: 1 }
}
