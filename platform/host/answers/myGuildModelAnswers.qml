import QtQml 2.12
import "Chats.js" as Chats

// What the guild logic does for the user's guild window: an exit request
// waits for the guild's answer; contacting the guild is a chat with the
// guild's service account.
QtObject {
    // The guild's service account, whom "联系公会" reaches.
    readonly property string _guildAccount: "30001"

    function applyExit() {
        myGuildModel.guildStatu = 1
    }

    function contactGuild() {
        myGuildModel.sigCloseView()
        Chats.open(_guildAccount, myGuildModel.guildName, myGuildModel.guildLogo)
    }
}
