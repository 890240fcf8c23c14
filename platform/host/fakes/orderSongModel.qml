import QtQml 2.12
import QtQml.Models 2.12

// Song ordering: a singer's play lists and songs, and the gift a listener
// sends to order one.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool visible: false

    // The singer.
    property string singerId: "30001"
    property string singName: "夏夜晚风"
    property string seatDesc: qsTr("3号麦")
    property string tagUrl: "qrc:/host/sample/diamond_level.png"

    // The play lists and the chosen one's cover.
    property ListModel playlist: ListModel {
        ListElement { playId: "p1"; coverImage: "qrc:/host/sample/room_party.png"; playName: "夏日民谣"; playCount: 12 }
        ListElement { playId: "p2"; coverImage: "qrc:/host/sample/room_game.png"; playName: "深夜电台"; playCount: 8 }
        ListElement { playId: "p3"; coverImage: "qrc:/host/sample/room_radio.png"; playName: "经典老歌"; playCount: 20 }
    }
    property int playListcount: 3
    property string chooseCoverImage: "qrc:/host/sample/room_party.png"

    // The songs of the chosen list.
    property ListModel songList: ListModel {
        ListElement { songid: "s1"; songname: "晴天" }
        ListElement { songid: "s2"; songname: "后来" }
        ListElement { songid: "s3"; songname: "小幸运" }
    }
    // Ordering is possible.
    property bool isOrderSong: true

    // The gift an order sends.
    property string giftId: "g520"
    property string giftName: qsTr("点歌券")
    property string giftCoverImage: "qrc:/host/sample/noble_icon.png"
    property int giftPrice: 52
    property int giftType: 1

    // The host shows the view again.
    signal sigOpenView()

    function switchPlayIdView(playId, index, coverImage) {
        fakeCallLog.record("orderSongModel", "switchPlayIdView", [playId, index, coverImage])
    }

    function switchwebSongList() {
        fakeCallLog.record("orderSongModel", "switchwebSongList", [])
    }

    function getPosition(x, y, width, height) {
        fakeCallLog.record("orderSongModel", "getPosition", [x, y, width, height])
    }

    function openOrderSongChargeView() {
        fakeCallLog.record("orderSongModel", "openOrderSongChargeView", [])
    }

    function orderSong(singerId, songId, songName, rewardPrice, rewardId, rewardType) {
        fakeCallLog.record("orderSongModel", "orderSong",
                           [singerId, songId, songName, rewardPrice, rewardId, rewardType])
    }

    function closeView() {
        fakeCallLog.record("orderSongModel", "closeView", [])
    }
}
