import QtQml 2.12

// The emoji panel opens on the tab a tip asks for.
QtObject {
    property string calls: "emojiTabModel"
    property QtObject fake: emojiTabModel

    function showEmojiView(tabId) {
        var row = tabId >= 0 && tabId < emojiTabModel.count ? emojiTabModel.get(tabId) : null
        emojiTabModel.sigShowEmojiView(tabId, row ? row.tabName : "")
    }
}
