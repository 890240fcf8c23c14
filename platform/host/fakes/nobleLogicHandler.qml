import QtQml 2.12

// The user's noble rank.
QtObject {
    // The user's noble badge (navigation bar): icon, super noble and its rank.
    property string nobleIcon: "qrc:/host/sample/noble_icon.png"
    property bool superNoble: true
    property int superNobleRank: 7
    // Noble message mode: 0 normal speech, 1 barrage.
    property int mode: 0
    // Shown beside mode 1 while not empty.
    property string barrageAmount: qsTr("剩余3条")
    // The red dot on the input row's message-mode button.
    property bool showRedPoint: true
}
