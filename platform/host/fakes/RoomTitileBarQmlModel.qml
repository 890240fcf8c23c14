import QtQml 2.12

// Title-bar data. The room logic fills in the room it entered.
QtObject {
    property bool isPremadeMode: false
    property string roomName: qsTr("星空电台 · 夜听")
    property string roomId: "20210001"
    property string roomHot: "3562"
    property int onlineCount: 128
    // The play area's online tab.
    property int onlineNum: 128
    // Premade-team rooms: the team's game.
    property string gameName: qsTr("王者荣耀")
    property string gameIntro: qsTr("钻石段位 · 三排上分")
    // 1: the team is summoning team-mates.
    property int matchStatus: 0
}
