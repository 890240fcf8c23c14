import QtQml 2.12
import QtQml.Models 2.12

// Guild invitations; `status` 1 open, 2 refused, 3 accepted, 4 expired.
QtObject {
    property ListModel model: ListModel {
        ListElement { uid: "10000"; unionId: "g1"; invitationTime: "2026-12-14 20:31"; unionImg: "qrc:/host/sample/noble_icon.png"; unionName: "星光公会"; memberLimit: "200"; memberValid: "128"; status: 1 }
        ListElement { uid: "10000"; unionId: "g2"; invitationTime: "2026-12-13 18:02"; unionImg: "qrc:/host/sample/room_party.png"; unionName: "夜航船"; memberLimit: "100"; memberValid: "64"; status: 2 }
        ListElement { uid: "10000"; unionId: "g3"; invitationTime: "2026-12-10 09:45"; unionImg: "qrc:/host/sample/room_radio.png"; unionName: "海盐电台"; memberLimit: "50"; memberValid: "50"; status: 3 }
        ListElement { uid: "10000"; unionId: "g4"; invitationTime: "2026-11-30 22:10"; unionImg: "qrc:/host/sample/room_game.png"; unionName: "北岛"; memberLimit: "80"; memberValid: "12"; status: 4 }
    }
    property string protocalText: qsTr("《公会入驻协议》")

    signal sigShowProtocol(var qmlUid, var qmlUnionId)

    function addGuild(uid, unionId, agree, protocol) {
        fakeCallLog.record("inviteGuildModel", "addGuild", [uid, unionId, agree, protocol])
    }

    function refuseGuild(uid, unionId, agree, protocol) {
        fakeCallLog.record("inviteGuildModel", "refuseGuild", [uid, unionId, agree, protocol])
    }

    function showProtocolHtml() {
        fakeCallLog.record("inviteGuildModel", "showProtocolHtml", [])
    }
}
