import QtQml 2.12
import QtQml.Models 2.12

// The dispatch centre (main view page 6): the rooms of the current category,
// the premium buttons' flags and the premium dispatch hall's actions. Entering
// a room and taking a hall order are answered in answers/orderRoomAnswers.qml
// and orderRoomModelAnswers.qml.
QtObject {
    id: root

    // The dispatch rooms of the current category tab.
    property ListModel model: ListModel {
        // The room being entered: its card shows the entering animation.
        property string enterRoomId: ""

        function enterRoom(roomId) {
            fakeCallLog.record("orderRoom.model", "enterRoom", [roomId])
        }

        ListElement { roomId: "510001"; roomTitle: "王者荣耀 · 五排上分"; roomCover: "qrc:/host/sample/room_game.png"; roomTag: "开黑"; coverMask: ""; lockBaoHallIcon: ""; hostInfo: "主持：晚风"; onlineCount: 128; waitingCount: "3"; programName: "王者荣耀" }
        ListElement { roomId: "510002"; roomTitle: "声优陪聊 · 晚安故事"; roomCover: "qrc:/host/sample/room_radio.png"; roomTag: "电台"; coverMask: ""; lockBaoHallIcon: ""; hostInfo: "主持：小鹿乱撞"; onlineCount: 76; waitingCount: "0"; programName: "声优陪聊" }
        ListElement { roomId: "510003"; roomTitle: "和平精英 · 四排吃鸡"; roomCover: "qrc:/host/sample/room_game.png"; roomTag: "开黑"; coverMask: "qrc:/resource/main/cover_mask_new.png"; lockBaoHallIcon: ""; hostInfo: "主持：山海"; onlineCount: 301; waitingCount: "12"; programName: "和平精英" }
        ListElement { roomId: "510004"; roomTitle: "点唱派单 · 今晚唱给你听"; roomCover: "qrc:/host/sample/room_party.png"; roomTag: "点唱"; coverMask: ""; lockBaoHallIcon: "qrc:/resource/main/icon_room_lock.png"; hostInfo: "主持：橘子汽水"; onlineCount: 45; waitingCount: "1"; programName: "点唱" }
        ListElement { roomId: "510005"; roomTitle: "英雄联盟 · 峡谷陪练"; roomCover: "qrc:/host/sample/room_game.png"; roomTag: "开黑"; coverMask: ""; lockBaoHallIcon: ""; hostInfo: "主持：不二"; onlineCount: 64; waitingCount: "5"; programName: "英雄联盟" }
        ListElement { roomId: "510006"; roomTitle: "情感树洞 · 深夜倾听"; roomCover: "qrc:/host/sample/room_radio.png"; roomTag: "情感"; coverMask: ""; lockBaoHallIcon: ""; hostInfo: "主持：阿树"; onlineCount: 212; waitingCount: "2"; programName: "情感倾听" }
    }

    property bool showHost: true
    property bool showBoss: true
    property bool showMyRecord: true
    property bool showBubble: true
    property bool showRedPoint: true
    property string myRecordNum: "8"
    property bool userIsHosting: false

    // Open the premium dispatch hall; open the dispatch type chooser.
    signal sigShowQmlDispatchHall()
    signal sigShowQmlPushView()
    // The host entered a room taken from the hall.
    signal sigHostEnterRoomSuccess()

    function onReceiveBtnClicked() {
        fakeCallLog.record("orderRoom", "onReceiveBtnClicked", [])
        sigShowQmlDispatchHall()
    }

    function onPushBtnClicked() {
        fakeCallLog.record("orderRoom", "onPushBtnClicked", [])
        sigShowQmlPushView()
    }

    function showHallRedPoint(shown) {
        fakeCallLog.record("orderRoom", "showHallRedPoint", [shown])
        showRedPoint = shown
    }

    function showGuideBubble(shown) {
        fakeCallLog.record("orderRoom", "showGuideBubble", [shown])
        showBubble = shown
    }

    function requestVurAdirDispatchRoom() {
        fakeCallLog.record("orderRoom", "requestVurAdirDispatchRoom", [])
    }

    // Drops the hall's expired orders.
    function requestUnExpriedRoom() {
        fakeCallLog.record("orderRoom", "requestUnExpriedRoom", [])
        for (var i = ffDispatchhallModel.count - 1; i >= 0; --i) {
            if (ffDispatchhallModel.get(i).roomStatus === 0)
                ffDispatchhallModel.remove(i)
        }
    }

    // roomId: string; roomStatus: int.
    function hostEnterRoomFromHall(roomId, roomStatus) {
        fakeCallLog.record("orderRoom", "hostEnterRoomFromHall", [roomId, roomStatus])
    }
}
