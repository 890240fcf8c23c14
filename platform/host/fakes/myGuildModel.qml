import QtQml 2.12

// The user's guild.
QtObject {
    property string guildLogo: "qrc:/host/sample/noble_icon.png"
    property string guildName: qsTr("星光公会")
    // 0 member, 1 exit requested.
    property int guildStatu: 0

    signal sigCloseView()

    function applyExit() {
        fakeCallLog.record("myGuildModel", "applyExit", [])
    }

    function contactGuild() {
        fakeCallLog.record("myGuildModel", "contactGuild", [])
    }
}
