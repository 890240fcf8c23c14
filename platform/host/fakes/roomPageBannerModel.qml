import QtQml.Models 2.12

// The lobby's promotion pictures.
ListModel {
    // Opening a promotion (a page or a room, by scheme) is the outside logic's.
    function onClicked(scheme, openType) {
        fakeCallLog.record("roomPageBannerModel", "onClicked", [scheme, openType])
    }

    ListElement { foregroundUrl: "qrc:/host/sample/live_stage.png"; scheme: "quorvel://activity/summer"; openType: 1 }
    ListElement { foregroundUrl: "qrc:/host/sample/room_party.png"; scheme: "quorvel://room/300007"; openType: 2 }
    ListElement { foregroundUrl: "qrc:/host/sample/room_radio.png"; scheme: "quorvel://activity/radio"; openType: 1 }
    ListElement { foregroundUrl: "qrc:/host/sample/room_game.png"; scheme: "quorvel://room/300012"; openType: 2 }
}
