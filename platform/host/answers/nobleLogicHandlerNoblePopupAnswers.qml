import QtQml 2.12

// What the noble logic does for its pop-up.
QtObject {
    property string calls: "nobleLogicHandler\\.noblePopup"
    property QtObject fake: nobleLogicHandler.noblePopup

    // A page of the client asks for the pop-up: it shows.
    function requestPopup(page) {
        nobleLogicHandler.noblePopup.visible = true
    }

    // Opening or renewing the rank is a payment, outside the client.
    function onBtnClicked() {
        hostAnswers.unavailable()
    }
}
