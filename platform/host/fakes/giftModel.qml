import QtQml 2.12
import QtQml.Models 2.12

// The gift honours shown on a profile page; albums open their page.
ListModel {
    ListElement { icon: "qrc:/host/sample/category_sing.png"; name: "星光歌者"; desc: "收集 12/20"; isAlbum: true; scheme: "quorvel://album/song" }
    ListElement { icon: "qrc:/host/sample/category_voice.png"; name: "声优图鉴"; desc: ""; isAlbum: true; scheme: "quorvel://album/voice" }
    ListElement { icon: "qrc:/host/sample/room_party.png"; name: "派对之王"; desc: "x3"; isAlbum: false; scheme: "" }
    ListElement { icon: "qrc:/host/sample/room_radio.png"; name: "电台之声"; desc: ""; isAlbum: false; scheme: "" }

    function albumClicked(scheme) {
        fakeCallLog.record("giftModel", "albumClicked", [scheme])
    }
}
