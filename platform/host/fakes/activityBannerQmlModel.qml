import QtQml.Models 2.12

// Activity pages of the right column. Rows: `type` (0 picture, 1 web page),
// `viewUrl` (what the page shows), `linkUrl` and `openType` (where a click
// leads).
ListModel {
    property bool visible: false

    function onPageClicked(openType, linkUrl) {
        fakeCallLog.record("activityBannerQmlModel", "onPageClicked", [openType, linkUrl])
    }

    ListElement { type: 0; viewUrl: "qrc:/host/sample/live_stage.png"; linkUrl: "https://activity.example.com/stage"; openType: 1 }
    ListElement { type: 1; viewUrl: "https://activity.example.com/banner"; linkUrl: "https://activity.example.com/detail"; openType: 2 }
}
