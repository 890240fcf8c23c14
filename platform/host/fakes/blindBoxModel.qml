import QtQml 2.12
import QtQml.Models 2.12

// The blind-box gift's shelf beside the gift box: the collectable cards, the
// unlock progress, the record of opened boxes and the state of that record.
QtObject {
    property bool hasRecords: true
    property bool isCollectAll: false
    property int currentCount: 2
    property int totalCount: 4
    property string cardBackgroundUrl: "qrc:/host/sample/room_party.png"
    // The records' status view (no records yet, or they failed to load).
    property string statusImg: "qrc:/resource/chatroom/gift/blind_status.gif"
    property string statusText: qsTr("还没有拆过盲盒哦")
    property string buttonText: qsTr("去拆盲盒")
    property int animateWidth: 120
    property int animateHeight: 120

    // The cards of the blind box (what getShelfDetailModel hands out).
    property ListModel shelfModel: ListModel {
        ListElement {
            albumImg: "qrc:/host/sample/live_stage.png"; giftImg: "qrc:/host/sample/user_star.png"
            giftName: "星星"; giftStory: "qrc:/host/sample/room_radio.png"; giftRarity: 1; received: true
            canConversion: true; substanceBlind: false; covertSubstanceBlind: false; covertSubstanceBlindUrl: ""
        }
        ListElement {
            albumImg: "qrc:/host/sample/room_game.png"; giftImg: "qrc:/host/sample/user_moon.png"
            giftName: "月亮"; giftStory: "qrc:/host/sample/room_party.png"; giftRarity: 2; received: false
            canConversion: true; substanceBlind: false; covertSubstanceBlind: false; covertSubstanceBlindUrl: ""
        }
        ListElement {
            albumImg: "qrc:/host/sample/live_stage.png"; giftImg: "qrc:/host/sample/noble_icon.png"
            giftName: "皇冠"; giftStory: "qrc:/host/sample/room_radio.png"; giftRarity: 3; received: true
            canConversion: true; substanceBlind: true; covertSubstanceBlind: false
            covertSubstanceBlindUrl: "https://activity.example.com/blind/exchange?gift=crown"
        }
        ListElement {
            albumImg: "qrc:/host/sample/room_game.png"; giftImg: "qrc:/host/sample/guard_tag.png"
            giftName: "守护之心"; giftStory: "qrc:/host/sample/room_party.png"; giftRarity: 3; received: false
            canConversion: false; substanceBlind: true; covertSubstanceBlind: true
            covertSubstanceBlindUrl: "https://activity.example.com/blind/exchange?gift=heart"
        }
    }

    // The opened boxes, newest first; the row with no picture ends the record.
    property ListModel recordsModel: ListModel {
        ListElement { giftImg: "qrc:/host/sample/noble_icon.png"; giftName: "皇冠"; giftRarity: 3; completeTime: "2026-12-14 21:08" }
        ListElement { giftImg: "qrc:/host/sample/user_star.png"; giftName: "星星"; giftRarity: 1; completeTime: "2026-12-13 20:31" }
        ListElement { giftImg: ""; giftName: ""; giftRarity: 0; completeTime: "" }
    }

    function getShelfDetailModel() {
        fakeCallLog.record("blindBoxModel", "getShelfDetailModel", [])
        return shelfModel
    }

    function getRcordsModel() {
        fakeCallLog.record("blindBoxModel", "getRcordsModel", [])
        return recordsModel
    }

    // Reloads the newest records.
    function updateRecords() {
        fakeCallLog.record("blindBoxModel", "updateRecords", [])
    }

    // Loads the records after the first `count` rows.
    function getBlindRecords(count) {
        fakeCallLog.record("blindBoxModel", "getBlindRecords", [count])
    }

    // Opens the user's whole blind-box shelf.
    function showBlindShelf() {
        fakeCallLog.record("blindBoxModel", "showBlindShelf", [])
    }

    // The status view's button (open a box, or load again).
    function statsButtonClicked() {
        fakeCallLog.record("blindBoxModel", "statsButtonClicked", [])
    }

    // Exchanges a hidden gift for the physical item, at the card's address.
    function conversionBlind(url) {
        fakeCallLog.record("blindBoxModel", "conversionBlind", [url])
    }
}
