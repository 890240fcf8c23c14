import QtQml.Models 2.12

// The emoji panel's tabs.
ListModel {
    // Opens the emoji panel on a tab.
    signal sigShowEmojiView(int tabId, string tabName)

    // Asks for the emoji panel on a tab (answered by sigShowEmojiView).
    function showEmojiView(tabId) {
        fakeCallLog.record("emojiTabModel", "showEmojiView", [tabId])
    }

    // Tab 0 is the page of the recent and liked emojis; then one per emoji tab.
    ListElement { tabName: "我喜欢的"; tabIcon: "qrc:/resource/chatroom/emoji/tab_like.png" }
    ListElement { tabName: "默认"; tabIcon: "qrc:/resource/chatroom/emoji/tab_default.png" }
    ListElement { tabName: "收藏"; tabIcon: "qrc:/resource/chatroom/emoji/tab_collect.png" }
}
