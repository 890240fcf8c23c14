import QtQml 2.12

// The dispatch category panel.
QtObject {
    // The logic asks for the panel (first entry into a dispatch room).
    property bool showPanel: false
    // Pages of categories; each category has `categoryIcon` and `categoryName`.
    property var pageData: [
        [
            { categoryIcon: "qrc:/host/sample/category_honor.png", categoryName: qsTr("王者荣耀") },
            { categoryIcon: "qrc:/host/sample/category_peace.png", categoryName: qsTr("和平精英") },
            { categoryIcon: "qrc:/host/sample/category_lol.png", categoryName: qsTr("英雄联盟") },
            { categoryIcon: "qrc:/host/sample/category_chat.png", categoryName: qsTr("陪聊") },
            { categoryIcon: "qrc:/host/sample/category_sing.png", categoryName: qsTr("唱歌") },
            { categoryIcon: "qrc:/host/sample/category_voice.png", categoryName: qsTr("配音") }
        ]
    ]
    // A voice-actor hall rather than a game hall.
    property bool isVoice: false
    // The panel was opened by the room's first entry.
    property bool firstIn: false

    // A user's first dispatch room: the guide walks through the room.
    signal showNoobGuidance()
}
