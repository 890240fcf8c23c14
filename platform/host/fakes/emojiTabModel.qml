import QtQml.Models 2.12

// The emoji panel's tabs.
ListModel {
    // Opens the emoji panel on a tab.
    signal sigShowEmojiView(int tabId, string tabName)

    // Asks for the emoji panel on a tab (answered by sigShowEmojiView).
    function showEmojiView(tabId) {
        fakeCallLog.record("emojiTabModel", "showEmojiView", [tabId])
    }

    ListElement { tabName: "默认"; tabIcon: "qrc:/resource/chatroom/emoji/tab_default.png" }
    ListElement { tabName: "收藏"; tabIcon: "qrc:/resource/chatroom/emoji/tab_like.png" }
}
