import QtQml 2.12

// Blind-date PK: the pairing pop-up and the charm duel of the male side
// against the female side.
QtObject {
    // Pop-up flag of the pairing animation.
    property bool animVisible: false
    property string maleAvatar: "qrc:/resource/common/default_avatar.png"
    property string maleNick: qsTr("阿杰")
    property string femaleAvatar: "qrc:/resource/common/default_avatar.png"
    property string femaleNick: qsTr("小满")

    property int maleCharm: 40
    property int femaleCharm: 60
    // Picture URLs of each side's result tag (punishment phase).
    property string maleResultTag: ""
    property string femaleResultTag: ""
    property bool isMaleWin: false
    property bool isFemaleWin: false
    // The punishment phase after the duel.
    property bool isPunish: false
    property bool isDraw: false
    // The duel runs.
    property bool isPKing: false
    property string pkCountDown: "03:00"
    // Picture URL of the bar's centre label.
    property string stepDescBk: "qrc:/host/sample/pk_desc_ready.png"

    // A side gained charm: its gain shows on the bar.
    signal maleCharmAddChanged(int charm)
    signal femaleCharmAddChanged(int charm)
    // The bars are to be moved to the current charms.
    signal adjustBk()
}
