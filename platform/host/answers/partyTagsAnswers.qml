import QtQml 2.12

// What the party logic does when a tag of the voice party is chosen: the
// room list shows that tag's rooms ("全部" every room), the quick join first.
QtObject {
    // The tag of every room.
    readonly property int _everyTag: 0

    function tabClicked(tagId, index) {
        var name = ""
        for (var i = 0; i < partyTags.count; ++i) {
            var tag = partyTags.get(i)
            if (tag.tagId === Number(tagId) && tag.tagId !== _everyTag)
                name = tag.tagName
        }
        partyRooms.showTag(name)
    }
}
