import QtQml.Models 2.12

// Entry pages of the right column: rows as activityBannerQmlModel's, here
// the red-packet entry (`type` 2) and the treasure-box entry (`type` 3).
ListModel {
    property bool visible: false

    function onPageClicked(openType, linkUrl) {
        fakeCallLog.record("boxEntryQmlModel", "onPageClicked", [openType, linkUrl])
    }

    ListElement { type: 2; viewUrl: ""; linkUrl: ""; openType: 0 }
    ListElement { type: 3; viewUrl: ""; linkUrl: ""; openType: 0 }
}
