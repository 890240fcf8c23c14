import QtQuick 2.12

// Stands for a session list's delegate: the row's roles under `model`.
Item {
    id: mainview

    property var model: ({
        SessionId: "20001", AvaUrl: "", NickName: "<b>小鹿</b>", LastMsg: "明天见", TimeStamp: "12:41",
        UnreadNum: 3, NoDisTurb: false, IsTop: true
    })

    width: 1280
    height: 800
}
