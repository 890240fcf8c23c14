import QtQml.Models 2.12

// The gift-tree banner: its pages (picture, link and how the link opens),
// and whether the blessing-wall guide shows.
ListModel {
    property bool visible: false
    // Pop-up flag of the gift-tree guide.
    property bool needGuide: false

    function onClicked(linkUrl, openType) {
        fakeCallLog.record("giftTreeEntry", "onClicked", [linkUrl, openType])
    }

    ListElement { viewUrl: "qrc:/host/sample/live_stage.png"; linkUrl: "https://example.com/gift-tree"; openType: 1 }
    ListElement { viewUrl: "qrc:/host/sample/room_party.png"; linkUrl: "https://example.com/blessing-wall"; openType: 2 }
}
