import QtQml 2.12
import QtQml.Models 2.12

// The waiting sing queue; a row's index is its place (0 sings next).
ListModel {
    ListElement { uid: "20002"; name: "星河"; avartar: "qrc:/host/sample/user_moon.png"; seatIcon: "2号麦"; tagUrl: "qrc:/host/sample/diamond_level.png"; isSing: false; playDesc: ""; songName: "后来"; songId: "s2"; bossUid: "10000"; bossAvatar: "qrc:/host/sample/avatar.png" }
    ListElement { uid: "20003"; name: "夏至"; avartar: "qrc:/host/sample/user_star.png"; seatIcon: "3号麦"; tagUrl: ""; isSing: true; playDesc: "深夜电台"; songName: ""; songId: ""; bossUid: ""; bossAvatar: "" }
    ListElement { uid: "20004"; name: "海盐"; avartar: "qrc:/host/sample/avatar.png"; seatIcon: ""; tagUrl: "qrc:/host/sample/diamond_level.png"; isSing: false; playDesc: ""; songName: "小幸运"; songId: "s3"; bossUid: "30002"; bossAvatar: "qrc:/host/sample/user_star.png" }
    ListElement { uid: "20005"; name: "北岛"; avartar: "qrc:/host/sample/user_moon.png"; seatIcon: "5号麦"; tagUrl: ""; isSing: true; playDesc: "暂无歌单"; songName: ""; songId: ""; bossUid: ""; bossAvatar: "" }
    ListElement { uid: "20006"; name: "一个名字很长很长很长的歌手"; avartar: "qrc:/host/sample/avatar.png"; seatIcon: "6号麦"; tagUrl: ""; isSing: false; playDesc: ""; songName: "夜空中最亮的星"; songId: "s5"; bossUid: "30001"; bossAvatar: "qrc:/host/sample/avatar.png" }
}
