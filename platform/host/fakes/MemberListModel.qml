import QtQml 2.12
import QtQml.Models 2.12

// The slots of the current game team: one per place of TeamInviteModel's
// `total`, the `current` first ones taken.
QtObject {
    // The user only watches: no member of the game team.
    property bool audience: false

    // Rows avatar, waiting (a free slot, its avatar animated), nickname,
    // txtclr (the nickname's colour), invitor (the initiator's slot).
    property ListModel memberList: ListModel {
        ListElement { avatar: "qrc:/host/sample/avatar.png"; waiting: false; nickname: "我"; txtclr: "#FFFFFFFF"; invitor: true }
        ListElement { avatar: "qrc:/host/sample/user_star.png"; waiting: false; nickname: "星星不眨眼"; txtclr: "#FFFFFFFF"; invitor: false }
        ListElement { avatar: "qrc:/resource/common/loading.apng"; waiting: true; nickname: "等待加入"; txtclr: "#FFA2A3A5"; invitor: false }
        ListElement { avatar: "qrc:/resource/common/loading.apng"; waiting: true; nickname: "等待加入"; txtclr: "#FFA2A3A5"; invitor: false }
        ListElement { avatar: "qrc:/resource/common/loading.apng"; waiting: true; nickname: "等待加入"; txtclr: "#FFA2A3A5"; invitor: false }
    }
}
