import QtQml 2.12
import QtQml.Models 2.12

// The voice party's tags.
ListModel {
    ListElement { tagId: 0; tagName: "全部" }
    ListElement { tagId: 3; tagName: "交友" }
    ListElement { tagId: 7; tagName: "唱歌" }

    function tabClicked(tagId, index) {
        fakeCallLog.record("partyTags", "tabClicked", [tagId, index])
    }
}
