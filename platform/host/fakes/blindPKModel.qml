import QtQml 2.12

// Blind-date PK.
QtObject {
    // Pop-up flag of the pairing animation.
    property bool animVisible: false
    property string maleAvatar: "qrc:/resource/common/default_avatar.png"
    property string maleNick: qsTr("阿杰")
    property string femaleAvatar: "qrc:/resource/common/default_avatar.png"
    property string femaleNick: qsTr("小满")
}
