import QtQml 2.12

// Teammate-summon setup.
QtObject {
    // Opens the summon settings of the premade team.
    function qryMatchConfig() {
        fakeCallLog.record("createPremade", "qryMatchConfig", [])
    }

    // Stops summoning team-mates.
    function dismissTeam() {
        fakeCallLog.record("createPremade", "dismissTeam", [])
    }
}
