import QtQml 2.12
import QtQml.Models 2.12

// The guide after a voice order: talents recommended for the boss's own room.
QtObject {
    id: guide

    // Pop-up flag: the view is loaded while it is true; the model clears it.
    property bool isVisible: false
    property int count: guideList.count
    // Rows: `avatar`, `nickname`, `tagUrl` (a picture), `priceDesc` (diamonds, as text).
    property ListModel guideList: ListModel {
        ListElement {
            avatar: "qrc:/resource/common/default_avatar.png"; nickname: "小鹿乱撞"
            tagUrl: "qrc:/resource/chatroom/order/be_taken_icon.png"; priceDesc: "200"
        }
        ListElement {
            avatar: "qrc:/resource/common/default_avatar.png"; nickname: "晚风"
            tagUrl: "qrc:/resource/chatroom/order/be_taken_icon.png"; priceDesc: "1200"
        }
        ListElement {
            avatar: "qrc:/resource/common/default_avatar.png"; nickname: "南栀"
            tagUrl: ""; priceDesc: "80"
        }
    }

    function refuseInvite() {
        fakeCallLog.record("voiceGuideModel", "refuseInvite", [])
    }

    function inviteEnterRoom() {
        fakeCallLog.record("voiceGuideModel", "inviteEnterRoom", [])
    }
}
