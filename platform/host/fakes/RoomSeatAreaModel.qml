import QtQml 2.12

// Which seat template the room shows. The sample room is a radio room.
QtObject {
    property int tempType: 3
    property int playType: 0
    property string functionCode: ""

    // The host enabled tipping for a seated user for the first time.
    signal firstInviteReward(string uid)
}
